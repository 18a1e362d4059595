#pragma once

#include "core/l_VYRDlgBar.h"
#include "toolbars/l_VYRDlgDockContext.h"

class l_VYRDlgDocument;
class l_VYRDlgFloatingFrame;

/// A drawing area that places its children itself. Its widget moves between the document's dock bars and its own
/// floating frame, and is not shown while it is in neither.
class l_VYRDlgToolBar : public l_VYRDlgBar {
public:
    l_VYRDlgToolBar(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);
    ~l_VYRDlgToolBar() override;

    bool IsAKindOf(unsigned long code) const override { return code == Kind::ToolBar || l_VYRDlgBar::IsAKindOf(code); }
    void Build() override;
    void update(unsigned long flags) override;
    void manage() override;
    void SetVisibility(unsigned long visibility) override;
    void Destroy(unsigned char really) override;
    void RequestDelayedDestruction() override { dockContext.SaveSettings(); }
    void removeChild(l_VYRDialog* child) override;
    void ChildVisibilityModified() override { invalidate(ChildVisibilityDirty); }
    /// A child that grew or shrank (a label given a longer title, say) is given its room at the next update.
    void ChildMoved() override;
    l_VYRDialog* GetFirstEditable() override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    int IsActuallyVisible() const { return GetVisibility() == VYRDlgShow; }
    void ForceVisibility() { SetVisibility(VYRDlgShow); }
    /// The close box was clicked.
    void close();
    void OnMButtonDown();
    static void OnMButtonDownCB(Widget source, XEvent*, String*, Cardinal*);

    // ---- Docking

    virtual unsigned long SetDockState(unsigned long state);
    unsigned long GetDockState() const { return dockState; }
    bool isUndocked() const { return dockState & (VYRDlgDockFloating | VYRDlgDockNone); }
    void SetDockMode(short mode) { dockMode = mode; }
    short GetDockMode() const;
    void Dock(short dock);
    virtual void SetFloatingPosition(int x, int y) { dockContext.floatingPosition = {x, y}; }
    virtual void GetFloatingPosition(int& x, int& y) const;
    void SetNumIconPerRow(int count);
    int GetNumIconPerRow() const { return iconsPerRow; }
    bool IsADockableFrame() const { return hasStyle(VYRDlgDockableFrame); }
    bool IsResizable() const { return IsADockableFrame(); }

    void CleanSettings();
    /// Reads the tool bar's place anew; the document's next layout puts it there.
    void ReInit();
    /// For the palette of an icon box: becomes a tool bar again if the settings say that it was torn off.
    void restoreTornOff();

    /// Moves the tool bar into its floating frame, which is made under `parent` the first time. Null on failure.
    l_VYRDlgFloatingFrame* enterFloatingFrame(Widget parent);
    /// The floating frame, while the tool bar is in it.
    l_VYRDlgFloatingFrame* heldAfloat() const;
    void dockBarChanged();
    /// For a palette whose icon box may have moved: joins the document that is above it now, and is built anew there.
    void followFather();

    // Requests that only the immersive look acts on.
    void ForceDedockForY6();
    void DoDedockForY6() { invalidate(DedockDirty | Dirty::Visibility); }

    // ---- Children and drawing

    /// The size that the tool bar needs in a form. With `commit` the children move to their places in it.
    BSize CalcDynamicLayout(bool horizontal, bool floating, bool commit);
    /// With `truncate`, hides the children that do not fit into the length, and shows chevrons.
    void SetTruncation(bool truncate, int length);
    void SetToolBarRect(const DRECT& place) { rect = place; }
    l_VYRDialog* GetChildFromPosition(BPoint point) const;
    void Highlight();

    /// Null without one, and once the tool bar is being destroyed.
    l_VYRDlgDocument* documentWindow;
    l_VYRDlgDockContext dockContext{*this};
    /// The dock bar or floating frame that holds the tool bar, and how it lies there.
    l_VYRDlgDockBar* dockBar = nullptr;
    unsigned barStyle = Align::Any;
    /// Whether it lies along a horizontal edge, or did before it floated.
    bool orientationFlag = false;
    bool handleShown = true;
    int iconsPerRow = 0;

private:
    static constexpr Dirty::Bits ChildVisibilityDirty = 0x100;
    static constexpr Dirty::Bits DedockDirty = 0x80000000;

    bool isPalette() const { return fatherIs(Kind::IconBox); }
    /// Neither a document nor an icon box will ever give it a place.
    bool standsAlone() const { return !documentWindow && !isPalette() && !dying; }
    bool isHorizontal() const { return barStyle & Align::Horizontal; }
    void tellDocument();
    void leaveDockBars();
    void createWidget();
    void updateChildren(bool listChanged);
    void collectChildren();
    void StealFocus();

    BSize PositionChildren(bool horizontal, bool floating, bool commit);
    BSize positionFramedBox(l_VYRDialog& box, bool horizontal, bool floating, bool commit);
    void measureFramedBox(l_VYRDialog& box);
    void expose();
    void localActions(XEvent* event);

    unsigned long dockState;
    short dockMode;
    bool y6DedockRequested = false;
    std::unique_ptr<l_VYRDlgFloatingFrame> floatingFrame;

    /// The controls and boxes, up to the limit of a docked tool bar, and how many of them are shown.
    std::vector<l_VYRDialog*> placeableChildren;
    int shownCount = 0;
    std::optional<BPoint> truncationMarker;
    /// While it places its children, whose moves it then hears of.
    bool placingChildren = false;

    /// On the screen, while button 1 is down on the background.
    std::optional<BPoint> pressPoint;
    Time lastPressTime = 0;
};
