#pragma once

#include "VYRString.h"
#include "layout/Axis.h"
#include "layout/ComponentInfo.h"
#include "layout/PooledAllocator.h"

#include <list>
#include <memory>
#include <unordered_map>

class LayoutCell;
class LineWidgets;
class l_VYRDlgLayoutManager;

/// One numbered alignment line. A vertical line has an x position and its children are stacked downwards along it; a
/// horizontal line has a y position and its children are stacked to the right.
///
/// In each orientation a child has at most a first line (its left or top edge, or its centre) and a second line (its
/// right or bottom edge). Finding, inserting and erasing a child take constant time.
class l_VYRDlgTab {
public:
    /// A grid holds four records for each child: pooled, they cost no allocation each.
    using Records = std::list<ComponentInfo, PooledAllocator<ComponentInfo>>;

    /// Lines are made by their manager's GetTab.
    l_VYRDlgTab(int number, l_VYRDlgLayoutManager* manager, Orientation orientation);
    l_VYRDlgTab(const l_VYRDlgTab&) = delete;
    l_VYRDlgTab& operator=(const l_VYRDlgTab&) = delete;
    ~l_VYRDlgTab();

    int getNumber() const { return number; }
    const char* getName() const { return name; }
    Orientation getOrientation() const { return across.orientation; }
    void setLayoutManager(l_VYRDlgLayoutManager* value) { manager = value; }

    // Children

    void add(l_VYRDialog* child, Alignment alignment, int offset);
    /// The child goes last when the reference is not on this line.
    void insert(l_VYRDialog* child, l_VYRDialog* reference, Alignment alignment, int offset, InsertionMode mode);
    /// Removes the child's first record, whatever its alignment. While the manager places children, which may be
    /// walking it, the record only leaves every search, and goes once the placement ends: the child may be attached
    /// anew meanwhile.
    void erase(l_VYRDialog* child, Alignment ignored = Alignment::TopOrLeft);
    /// Changes the record only; the manager's replace also tells the children.
    void replace(l_VYRDialog* newChild, l_VYRDialog* oldChild);
    /// Removes the records that erase kept for the placement.
    void dropRetired(const l_VYRDialog* child);

    int isMember(const l_VYRDialog* child);
    int getNbComponents() const { return static_cast<int>(records.size()); }
    bool isEmpty() const { return records.empty(); }
    const Records& components() const { return records; }
    /// The child's record, or null.
    ComponentInfo* getComponentInfo(const l_VYRDialog* child, int ignored = 0, Alignment = Alignment::TopOrLeft);
    /// Null out of range. It walks the line: to visit all records use components().
    ComponentInfo* getComponentInfo(int index);
    l_VYRDialog* getLastComponent() const { return records.empty() ? nullptr : records.back().child; }
    l_VYRDialog* getPreviousComponent(const ComponentInfo* record);
    /// The perpendicular line that follows the last one touched by the children up to this one.
    l_VYRDlgTab* getNextTab(const l_VYRDialog* child);

    /// What children inserted later are given.
    Alignment getCurrentAlignment() const { return currentAlignment; }
    void setCurrentAlignment(Alignment alignment) { currentAlignment = alignment; }
    int getCurrentOffset() const { return currentOffset; }
    void setCurrentOffset(int offset) { currentOffset = offset; }

    // Position

    enum WhichPosition { CurrentPosition, FirstPosition };
    /// The first position is the one that a relative line had at the first layout.
    int& getPosition(int which = CurrentPosition) { return which == CurrentPosition ? position : firstPosition; }
    /// Moves the line forward only, without its children. Answers the distance.
    int setPosition(int value);
    void movePosition(int distance);
    /// The gap after each child and after the line; 0 unless the lines are drawn.
    int getSpacing() const { return spacing; }
    int getNextComponentPosition() const { return nextComponentPosition; }

    /// The relative position of a line that no layout has placed yet.
    static constexpr double unplaced = -1.0;
    int isRelative() const { return relative; }
    void setRelative(int value);
    int isRelativelyPositionned() const { return relative && ratio >= 0; }
    /// The position as a fraction of the manager's reference size.
    double& relativePosition() { return ratio; }
    int& relativeIndex() { return rank; }
    bool& isRelativePositionComputed() { return ratioComputed; }
    /// The first child was attached by its right or bottom edge.
    bool& isRightOrBottom() { return rightOrBottom; }

    // Solver

    void resetPosition();
    /// Runs the pass that goes with the line's orientation.
    void layoutPass(int& position);
    /// The pass of a vertical line, and that of a horizontal one. Each places the line from `position` on, then its
    /// children, and leaves `position` where the next line may start.
    void layoutFirstPass(int& position);
    void layoutSecondPass(int& position);

    /// After this line has moved: moves the children from `start` (or the first) up to `stop` (or the end), which is
    /// left out, and everything that they push. Call the manager's resetMarks first.
    void detectCollision(int distance, l_VYRDialog* stop, l_VYRDialog* start);
    /// Keeps the current propagation from moving this line.
    void mark();
    bool isMarked() const;
    /// Clears the marks of this line and its records alone.
    void markObjects();

    /// The room that the solver gives a child: its cell in a grid, otherwise its own rectangle.
    DRECT getCellSize(l_VYRDialog* child) const;
    DPOS getCellPosition(l_VYRDialog* child) const;
    void setCellSize(l_VYRDialog* child, const DRECT& rect, int apply);
    void setCellPosition(l_VYRDialog* child, int x, int y);

    /// How far the line can move back before a child reaches its minimum size.
    int getMaxShrinkBack() const;
    /// How much of its room across the line one child can give up.
    int spareRoom(l_VYRDialog& child) const;

    // Separator and sash

    /// What a sash takes between two panes.
    static constexpr int sashGap = 7;
    int isSashEnabled() const { return sashEnabled; }
    void setSashEnabled() { sashEnabled = true; }
    /// Also destroys the widgets.
    void setSashDisabled();
    /// After a layout: shows the separator and the sash of a sash line, and when debugging every line.
    void traceGeometry();
    void putSashOnTop();
    /// Moves the line and resizes the two panes, stopping short of their minimum sizes. Answers 0, and moves nothing,
    /// unless the line is relative.
    int SplitterMoved(int delta);

private:
    using Iterator = Records::iterator;
    enum class Pass { First, Second };

    bool indexed() const { return firstRecords && !firstRecords->empty(); }
    Iterator find(const l_VYRDialog* child);
    /// The same without the index.
    Iterator scan(const l_VYRDialog* child);
    void addToIndex(Iterator record);
    void reindex(const l_VYRDialog* child);
    void traceRecords(const char* closingRule) const;
    void traceAbsent(const l_VYRDialog& child) const;

    LayoutCell* cellOf(const l_VYRDialog* child) const;
    int spanOf(const l_VYRDialog& child, const layout::Axis& axis) const;
    int minimumSize(l_VYRDialog& child) const;

    int primaryLoop(int& position);
    void fillComponentInfo(ComponentInfo& record, float& after, float& before);
    int positionAfter(int centring) const;
    void tracePassStart(const char* title, int start) const;
    void tracePassEnd(int end) const;

    l_VYRDlgTab* setGeometry(Iterator record, Pass pass);
    l_VYRDlgTab* setObjectPosition(ComponentInfo& record, Pass pass);
    l_VYRDlgTab* prePositionFirstTab(ComponentInfo& record, Pass pass);
    l_VYRDlgTab* prePositionSecondTab(ComponentInfo& record, Pass pass);
    void setObjectSize(Iterator record);
    bool followsChild(int room, int size) const;
    void searchReference(Iterator record);
    int startAfterPredecessors(l_VYRDlgTab& perpendicular, l_VYRDialog* from, int otherwise);

    void transmitOffset(int distance, l_VYRDialog* from, l_VYRDlgTab* caller);
    void shift(ComponentInfo& record, const layout::Axis& axis, int distance);
    void stretch(ComponentInfo& record, int distance);
    bool dragAlong(int distance);

    int commitNewSashPosition(int& delta);
    l_VYRDialog* paneAfter(const l_VYRDialog& pane) const;

    const int number;
    const VYRString name;
    l_VYRDlgLayoutManager* manager;
    const layout::Axis& across; ///< The axis of the line's position.
    const layout::Axis& along;  ///< The axis on which its children are stacked.
    const int spacing;

    Records records;
    /// Null, or empty, while the line is short: most lines are, and keep no table.
    std::unique_ptr<std::unordered_map<const l_VYRDialog*, Iterator>> firstRecords;
    Alignment currentAlignment = Alignment::TopOrLeft;
    int currentOffset = 0;

    int position = 0;
    int firstPosition = 0;
    int maximumSize = 0; ///< What the children need across the line.
    int nextComponentPosition;
    double ratio = unplaced;
    int rank = 0;
    std::uint64_t movedIn = 0; ///< The last propagation that moved the line.
    bool relative = false;
    bool ratioComputed = false;
    bool rightOrBottom = false;
    bool sashEnabled = false;

    std::unique_ptr<LineWidgets> widgets; ///< Null for a line that was never shown.
};
