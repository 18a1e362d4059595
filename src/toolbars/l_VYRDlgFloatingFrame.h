#pragma once

#include "toolbars/l_VYRDlgDockBar.h"
#include "x11/Timer.h"

#include <optional>

/// The window of a floating tool bar, which owns it. It has no decoration, and draws border, caption and close box
/// itself; around the popped-up palette of an icon box it shows none of them.
class l_VYRDlgFloatingFrame : public l_VYRDlgDockBar {
public:
    explicit l_VYRDlgFloatingFrame(l_VYRDlgToolBar& toolBar) : l_VYRDlgDockBar(nullptr), toolBar(toolBar) {}
    ~l_VYRDlgFloatingFrame() override;

    /// Does nothing while the widgets exist, and for a parent that is null or dying.
    void Create(Widget parent);
    void RemoveControlBar(l_VYRDlgToolBar* leaving, bool remove) override;

    /// The frame around a tool bar.
    static BRect CalcBorders(const BRect& bare);
    /// Lays the tool bar out, and takes its size.
    void RecalcLayout();
    void SetPosition(BPoint corner);

    void show();
    void hide();
    bool isShown() const { return shown && shell; }
    void repaintCaption();

    x11::WidgetRef shell;

private:
    bool holdsToolBar() const;
    BRect closeBoxRect() const;
    void expose();

    void localActions(XEvent* event);
    void press(const XButtonEvent& event);
    void release(const XButtonEvent& event);
    void hover(BPoint pointer);
    void startDragging();

    void BulleToolbarTimeOut();
    void BulleToolbarDestroy();

    l_VYRDlgToolBar& toolBar;
    /// In the widgets' names; 0 before they are made.
    int number = 0;
    x11::WidgetRef area;
    bool shown = false;
    /// A frame without a close box keeps its height, which is the caption's.
    Icon closeBox;

    bool closePressed = false;
    /// In the frame, while button 1 is down outside the close box.
    std::optional<BPoint> pressPoint;
    Time lastPressTime = 0;

    x11::WidgetRef bubble;
    x11::Timer bubbleTimer;
};
