#pragma once

#include "VYRDlgConstants.h"
#include "VYRDlgGridConstraints.h"
#include "VYRString.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class LayoutMatrix;
class l_VYRDialog;
class l_VYRDlgTab;
struct ComponentInfo;
using Widget = struct _WidgetRec*;

namespace layout {
struct Axis;
}

enum class LayoutStyle { Tabs = 1, Grid = 2 };

/// Places the children of a box or a window on numbered alignment lines. A grid is turned into such lines.
///
/// The first layout finds the natural size. Every later one follows a change of size or of attachments: it moves the
/// relative lines in proportion, and lets the lines push and size the children. Sizes are given width first.
class l_VYRDlgLayoutManager {
public:
    /// The owner's style must already tell whether it is a grid.
    l_VYRDlgLayoutManager(l_VYRDialog* owner, const VYRString& name);
    l_VYRDlgLayoutManager(const l_VYRDlgLayoutManager&) = delete;
    l_VYRDlgLayoutManager& operator=(const l_VYRDlgLayoutManager&) = delete;
    ~l_VYRDlgLayoutManager();

    const VYRString& GetName() const { return name; }
    l_VYRDialog* getOwner() const { return owner; }
    /// The parent of the children's widgets.
    Widget GetBaseWidget() const;
    /// With a father, computed sizes leave out the origins.
    void SetFather(l_VYRDlgLayoutManager* manager) { father = manager; }

    LayoutStyle getStyle() const { return style; }
    void setStyle(LayoutStyle value) { style = value; }

    /// Sets where the first line starts; 1 to begin with.
    void initX(int x);
    void initY(int y);
    void GetRectPosition(int* x, int* y) const;

    // Lines and attachments

    /// The line of that number, made when it is missing.
    l_VYRDlgTab* GetTab(int number, Orientation orientation);
    /// The number of the line that holds that side of the child, or -1.
    int GetTabIndex(l_VYRDialog* child, Alignment alignment, Orientation orientation) const;
    int getNbTabs(Orientation orientation) const;
    /// The line with the highest number, or null.
    l_VYRDlgTab* currentVerticalTab() const;
    l_VYRDlgTab* currentHorizontalTab() const;
    /// Null after the last line.
    l_VYRDlgTab* getNextTab(const l_VYRDlgTab* line) const;

    /// Makes a line that gains a record the first or the second line of its child. Conflicts are reported on standard
    /// output and accepted. Answers 0 only for an object that is not the owner's child.
    int addTabbedComponent(const ComponentInfo* info, l_VYRDlgTab* line);
    /// The new child takes the old one's place on its lines.
    void replace(l_VYRDialog* newChild, l_VYRDialog* oldChild);
    /// Takes a child off every line and out of the grid. Must be called before the child dies or changes father. During
    /// a layout the child stays alive, and its records and its cell stay, unseen, until the outermost layout of this
    /// owner ends; a child that comes back meanwhile keeps whatever it is given anew.
    void disconnect(l_VYRDialog* child);
    /// The same for a child that stays and is attached again straight away: its cell goes at once.
    void detach(l_VYRDialog* child);

    // Grid

    /// Null unless the owner is a grid or constraints have been set.
    LayoutMatrix* getMatrix() const { return matrix.get(); }
    /// Gives a child those cells of its area that are free, in place of its former ones. After the first layout the
    /// owner's next update lays the grid out again.
    void setConstraints(l_VYRDialog* child, const VYRDlgGridConstraints& constraints);
    /// Replaces all lines by two for each column and row. The style must be Tabs meanwhile.
    void convertGridToTab();

    // Layout

    /// The first layout. The natural size becomes the size.
    void Layout();
    void initializeSize(int ignoredWidth, int ignoredHeight);
    bool isLaidOut() const { return laidOut; }

    /// Takes a new size; one below 2 is ignored. Unless forced, it lays out only when a relative line has to move.
    void updateSize(int width, int height, int force);
    void getSize(int& width, int& height) const;
    /// What the children needed at the last layout after the first.
    void getRequestedSize(int& width, int& height) const;
    /// Takes a size without laying out; (-1, -1) stands for the requested size.
    void adoptRequestedSize(int width, int height);
    /// Where the last relative lines lie; 0 in a direction that has none.
    void getBoundingBoxSize(int& width, int& height) const;
    int isRelative() const;
    /// Crosswise: for horizontal lines whether the width last shrank, for vertical ones the height.
    int isDecreasing(Orientation orientation) const;

    void getMaxShrinkValues(int& dx, int& dy);
    /// Reduces a size by what the layout can give up, less a safety margin.
    void computeMinSize(int& width, int& height);

    /// Lays the owner, a splitter, out again after one of its sash lines has moved. The line may be null.
    void splitterLayout(l_VYRDlgTab* line, int delta);

    // For the lines

    /// Whether a layout, a first size, a resize or a sash move is placing children.
    bool isPlacing() const { return placements > 0; }
    /// A line erased a record of the child during a placement, and drops it when the placement ends.
    void keepRetired(l_VYRDialog& child, l_VYRDlgTab& line);
    /// Begins a propagation, in which each line and each record may move once.
    void resetMarks() { ++propagation; }
    std::uint64_t currentPropagation() const { return propagation; }
    /// Where a relative line belongs at the current size, or 0 when it has to follow the children. `index` is its rank
    /// among the relative lines: each takes an equal share of a change of size.
    int computeRelativePosition(l_VYRDlgTab* line, int index);
    int origin(Orientation orientation) const { return direction(orientation).origin; }
    /// The owner grows around lines attached after the first layout.
    bool isAutoResizing() const;
    /// A sash line stays where it is when the size changes, unless the owner resizes its first pane.
    bool isPinnedSash(const l_VYRDlgTab& line) const;

    /// Kept for the dialog box; the layout does not use them.
    float ratio = 0;
    int keepRatio = 0;

    /// Reserved; they have no effect.
    void FakeForZEKImpact1() {}
    void FakeForZEKImpact2() {}

private:
    /// The lines of one orientation, and the extent that they divide: the width for vertical lines.
    struct Direction {
        const layout::Axis& axis;
        std::vector<std::unique_ptr<l_VYRDlgTab>> lines{}; ///< Sorted by number.
        int origin = 0;
        int size = 0;
        int delta = 0;     ///< The last change of size that was asked for.
        int reference = 0; ///< What the ratios of the relative lines refer to.
        int referenceDelta = 0;
        int squeeze = 0; ///< How much smaller the owner is than the reference can follow.
        int requested = 0;
        int maxShrink = 0;
        int relativeCount = 0;

        std::size_t lowerBound(int number) const;
        void moveReference();
    };

    /// In an auto-resizing owner: the last far edge attached since the previous layout, and the room that it adds.
    struct Growth {
        l_VYRDlgTab* line = nullptr;
        int shift = 0;
    };

    Direction& direction(Orientation orientation) { return directions[orientation != Orientation::Vertical]; }
    const Direction& direction(Orientation orientation) const
    {
        return directions[orientation != Orientation::Vertical];
    }

    /// Held while the lines or the grid place children. Moving a child's widget runs Motif's callbacks, and through
    /// them the client's, which may delete the window: children that leave meanwhile wait, since the lines are walking
    /// their records. The owner stays alive until the outermost one ends.
    class Placement {
    public:
        explicit Placement(l_VYRDlgLayoutManager& manager);
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;
        ~Placement();

    private:
        l_VYRDlgLayoutManager& manager;
    };
    struct Kept;

    void eraseRecords(l_VYRDialog& child);
    Kept& keep(l_VYRDialog& child);
    Kept* kept(const l_VYRDialog& child) const;
    void dropRetired(const Kept& left);
    /// For a child that left during a layout, came back and has had its former cell freed already.
    void keepNewCell(const l_VYRDialog& child);
    l_VYRDlgTab* AddDialog(std::unique_ptr<l_VYRDlgTab> line);
    void traceLines(const Direction& direction) const;
    bool accepts(const l_VYRDialog* child) const;
    void rememberAttachment(l_VYRDialog* child, l_VYRDlgTab* line);
    void removeAllLines();

    void attachTrack(const layout::Axis& axis, int track);
    bool isResizable(Orientation orientation, int track) const;
    bool spansResizableTrack(const VYRDlgGridConstraints& place, const layout::Axis& axis) const;
    void relaxSpans();
    int shareThatSpansAllow(const layout::Axis& axis, int share) const;
    void stackRows();
    void rebuildGrid();
    void placeGridChildren();

    void firstLayout(int& width, int& height);
    void recordRatios(Direction& direction);
    void secondLayout(int& width, int& height);
    Growth resetLines();
    void makeRoomFor(Growth& growth);
    void rankRelativeLines(Direction& direction);
    int runPass(Direction& direction, const Growth& growth);
    void placeNewRelativeLine(Direction& direction, l_VYRDlgTab& line, int index, const Growth& growth, int& position);
    void computeSize(int& width, int& height) const;
    void traceGeometry();

    int maxShrink(const Direction& direction, int size) const;
    static void invalidateShrinkValues();

    l_VYRDialog* owner;
    VYRString name;
    l_VYRDlgLayoutManager* father = nullptr;
    LayoutStyle style = LayoutStyle::Tabs;
    Direction directions[2];
    /// Every line that may hold a record of a child: conflicting attachments make that more than the child's four.
    std::unordered_map<l_VYRDialog*, std::vector<l_VYRDlgTab*>> attachments;
    std::unique_ptr<LayoutMatrix> matrix;
    std::uint64_t propagation = 1;
    std::uint64_t shrinkEpoch = 0;
    bool laidOut = false;
    bool gridChanged = false;
    int placements = 0;
    /// While a placement runs: its owner, then the children that left meanwhile or whose records were erased.
    std::vector<std::unique_ptr<Kept>> keptLetters;
};
