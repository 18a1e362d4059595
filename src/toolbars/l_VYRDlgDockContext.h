#pragma once

#include "VYRString.h"
#include "toolbars/Docking.h"
#include "toolbars/ToolBarGeometry.h"

#include <vector>

class l_VYRDlgDockBar;
class l_VYRDlgToolBar;

/// Where a tool bar belongs, which the settings carry from one run to the next, and the user's ways of changing that.
/// The document places each tool bar by its context.
class l_VYRDlgDockContext {
public:
    explicit l_VYRDlgDockContext(l_VYRDlgToolBar& toolBar) : toolBar(toolBar) {}

    /// The place that the style asks for, and over that what the settings hold.
    void InitFromSettings();
    void SaveSettings() const;
    /// Empty for a tool bar without a document, whose place is not remembered.
    VYRString MakeSettingsName() const;

    // These take the point on the screen at which button 1 went down, and return when the user has let go.
    void StartDrag(BPoint pressed);
    void StartResize(ResizeEdge edge, BPoint pressed);
    void ToggleDocking();

    /// The dock state that goes with this place.
    unsigned long dockState() const { return floating ? VYRDlgDockFloating : dockStateOf(dockBarId); }
    BSize& dockedSize(bool horizontal) { return horizontal ? horizontalDockedSize : verticalDockedSize; }

    int dockBarId = DockBarId::Unset;
    /// What the tool bar asks for in its dock bar, and how far across the bar the last layout or a drop put it.
    BPoint dockedPosition;
    int rowOffset = 0;
    /// Until the next layout.
    bool justDropped = false;

    bool floating = false;
    /// The palette of an icon box has become a tool bar of its own.
    bool tornOff = false;
    unsigned floatAlignment = Align::Horizontal;
    /// (0, 0) leaves the choice to the document.
    BPoint floatingPosition;

    /// Of a dockable frame; a size with a zero in it is still to be taken from the box.
    BSize horizontalDockedSize, verticalDockedSize, floatingFrameSize, minimumSize;

private:
    class Drag;

    std::vector<int> makeRecord() const;
    void LoadSettings();

    void EndDrag(const Drag& drag);
    void EndResize(const BRect& after);
    void dropOn(l_VYRDlgDockBar& bar, const BRect& outline);
    void dropAfloat(const BRect& outline, bool horizontal);
    void floatAt(BPoint position);

    l_VYRDlgToolBar& toolBar;
};
