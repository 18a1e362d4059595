#pragma once

#include "VYRString.h"
#include "VYRUnicodeString.h"
#include "core/l_VYRDlgWidgetExpose.h"
#include "images/Icon.h"
#include "x11/Bindings.h"
#include "x11/WidgetRef.h"

#include <functional>

/// The tab of one page: a Motif push button without shadows, over which it paints an outline and an icon. It is no
/// dialog object, and its button goes with it.
class l_VYRDlgPageTitle : public l_VYRDlgWidgetExpose {
public:
    /// Longer than any row of tabs leaves free.
    static constexpr int fillerWidth = 2000;

    /// `selected` is called when the user presses the tab, and may delete it.
    l_VYRDlgPageTitle(Widget parent, const char* name, std::function<void()> selected);
    /// The filler: the rest of the row after the last tab, which only continues the top of the pages' frame.
    explicit l_VYRDlgPageTitle(Widget parent);
    ~l_VYRDlgPageTitle() override;

    Widget GetBaseWidget() const { return button; }
    void SetLabel(const VYRUnicodeString& text);
    /// An empty or unknown name removes the icon.
    void SetIcon(const VYRString& name);
    /// The active tab is open towards its page.
    void SetActive(bool value);
    void Paint() override;

private:
    void Build(Widget parent, const char* name);
    void UpdateMarginHeight();
    void paintIcon() const;

    x11::WidgetRef button;
    x11::Bindings bindings;
    Icon icon;
    bool active = false;
    bool filler = false;
    bool hasText = true;
};
