#pragma once

#include "core/Rects.h"
#include "images/Icon.h"
#include "toolbars/Docking.h"
#include "x11/Bindings.h"
#include "x11/WidgetRef.h"

#include <Xm/Xm.h>

#include <vector>

class l_VYRDlgDocument;
class l_VYRDlgToolBar;

/// The strip along one edge of a document that holds rows of tool bars, and next to the work area the dockable frames.
/// A floating frame is one too, around a single tool bar.
class l_VYRDlgDockBar {
public:
    /// `owner` is null for the bar of a floating frame.
    explicit l_VYRDlgDockBar(l_VYRDlgDocument* owner);
    virtual ~l_VYRDlgDockBar();

    /// Every dock bar alive, the floating frames' too, in the order they were made.
    static const std::vector<l_VYRDlgDockBar*>& sDockBarList();

    void Create(Widget parent, unsigned alignment, int barId);

    /// Takes the tool bar from the bar that has it. The next layout gives it its place.
    void DockControlBar(l_VYRDlgToolBar* toolBar);
    /// Without `remove` an edge keeps the tool bar's turn in the docking order for when it comes back.
    void RemoveRef(l_VYRDlgToolBar* toolBar, bool remove);
    /// The same, followed by what the bar has to do about the gap.
    virtual void RemoveControlBar(l_VYRDlgToolBar* toolBar, bool remove);

    /// Places the tool bars for the present length of the bar, and answers the thickness that it needs.
    BSize CalcFixedLayout();

    /// Null out of range and for the place that a tool bar gone elsewhere keeps.
    l_VYRDlgToolBar* GetDockedControlBar(int index) const;
    /// The tool bars docked here, without the places kept for those gone elsewhere.
    int GetDockedCount() const;
    /// Of those, the ones whose visibility is shown.
    int GetDockedVisibleCount() const;
    /// Of those, the dockable frames.
    int GetDockableFrameCount() const;

    /// In the coordinates of the inner area.
    bool PtInLogo(BPoint point) const;
    bool isHorizontal() const { return style & Align::Horizontal; }
    /// On the screen.
    BRect innerRect() const;

    int id = DockBarId::Unset;
    unsigned style = 0;
    /// The outer area draws the border; the tool bars are children of the inner one.
    x11::WidgetRef outer, inner;

protected:
    void SetToolBarPos(l_VYRDlgToolBar& toolBar, const BRect& place);

    x11::Bindings bindings;

private:
    struct Entry {
        l_VYRDlgToolBar* toolBar;
        bool isPlaceholder;
    };
    using ToolBars = std::vector<l_VYRDlgToolBar*>;

    std::vector<Entry>::iterator FindBar(const l_VYRDlgToolBar* toolBar);
    /// Either the shown dockable frames or the other shown tool bars, in docking order.
    ToolBars shownToolBars(bool dockableFrames) const;
    void adoptWidgetOf(l_VYRDlgToolBar& toolBar);

    /// Tests false when the application has none.
    static const Icon& ReadBmpLogo();
    bool hasLogo() const { return id == DockBarId::Bottom && ReadBmpLogo(); }
    bool growsFromFarSide() const { return id == DockBarId::Bottom || id == DockBarId::Right; }
    /// Turns a rectangle whose x runs along the bar into the bar's own coordinates, and back.
    BRect oriented(const BRect& rect) const;
    BSize oriented(BSize size) const;
    BPoint oriented(BPoint point) const;
    int availableLength() const;

    void updateToolBars();
    int layOutRows(int offset);
    ToolBars framesInOrder() const;
    /// Gives the frames their shares of the length, and answers their common thickness.
    int shareLength(const ToolBars& frames);
    int layOutFrames(const ToolBars& frames, int rowsExtent);

    void resize3DDockBar();
    void expose3DDockBar();
    void exposeDockBar();
    void changeCursor(XEvent* event);
    void inputDockBar(XmDrawingAreaCallbackStruct* call);

    /// -1 when there is none.
    int separatorAt(BPoint point) const;
    bool movesSideways(int separator) const { return isHorizontal() == (separator != 0); }
    void dragSeparator(int separator, BPoint pressed);
    /// The lowest and the highest coordinate on the screen to which a separator can be dragged.
    std::pair<int, int> GetResizeAmplitude(int separator) const;
    void ResizeAllBars(int distance);
    void ResizeTwoBars(int separator, int distance);

    l_VYRDlgDocument* owner;
    std::vector<Entry> bars;
    /// The first lies between the frames and the work area, the others between the frames.
    std::vector<BRect> separators;
    /// Of the rows of tool bars.
    int thickness = 0;
    /// Until then the bar's size is not yet the one that it will have, and its length counts as unlimited.
    bool exposed = false;
};

/// Where Xt believes a widget to be on the screen; all zero for null.
BRect screenRectOf(Widget widget);
