#pragma once

#include "windows/l_VYRDlgWindow.h"

class l_VYRInteractiveApplication;

/// What the message box and the file dialog have in common: each is one of Motif's ready-made dialogs, which lays
/// itself out, starts hidden and can be displayed blocked.
class StandardDialog : public l_VYRDlgWindow {
public:
    ~StandardDialog() override;

    /// Like every window, it is not built with its father, but by BuildWindow when it is first shown.
    void Build() override {}
    void BuildWindow() override;
    void UnBuild() override;
    void update(unsigned long flags) override;
    void manage() override;
    void unmanage() override;

protected:
    static constexpr Dirty::Bits LabelsDirty = 0x800000;
    /// In resourceFlags: a catalog has supplied one of the labels, and none can be set any more.
    static constexpr std::uint32_t LabelsFromCatalog = 0x20;

    StandardDialog(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    void becomeTopWindow(l_VYRInteractiveApplication* application);

    /// Makes the Motif dialog, passes it to adoptDialog, and fills it.
    virtual void buildDialog(Widget parent) = 0;
    void adoptDialog(Widget dialog);
    /// A blocking display calls it first: building a hidden father hides its child windows.
    void buildFather();

    void loadLabel(const char* key, VYRUnicodeString& label);
    void setLabel(VYRUnicodeString& label, const VYRUnicodeString& text);

    /// Motif runs the callbacks of hidden buttons too, for Escape and F1.
    static bool canBePressed(Widget button);
    /// Has a blocking display look at a response that no X event has brought.
    void wakeBlockingDisplay() const;
    /// Ends a blocking display, if there is one, without an answer.
    void abandonBlockingDisplay();

    /// A blocking display waits for the user's answer.
    bool waiting = false;

private:
    Widget motifParent() const;
    void applyDialogVisibility();
};
