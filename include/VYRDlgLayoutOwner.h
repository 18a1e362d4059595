#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgConstants.h"

#include <initializer_list>

class VYRDialog;

/// The layout operations of windows, frames and tab pages.
///
/// With the VYRDlgGridLayout style an owner places its children by their grid constraints, and only the grid operations
/// act. Otherwise they lie on numbered lines, the tabs: a horizontal line has a y position and lines its children up
/// from left to right, a vertical one has an x position and stacks them. Changes to a shown owner lay it out again.
class VYRDlgLayoutOwner {
public:
    /// A resizable column or row takes a share when the owner grows.
    void SetGridColumnResizable(short column, int resizable);
    int IsGridColumnResizable(short column) const;
    void SetGridRowResizable(short row, int resizable);
    int IsGridRowResizable(short row) const;

    /// The direction in which children follow each other when none is attached, and with Attach4Sides.
    void SetDefaultOrientation(Orientation orientation);
    Orientation GetDefaultOrientation() const;

    /// Appends children to a line. The list ends at the last argument or at the first null one, be it NULL or 0.
    template <class... More>
    void SetHorizontalAttachment(unsigned short tab, VYRDlgAttachment kind, VYRDialog* first, More... more)
    {
        attach(Orientation::Horizontal, tab, kind, {first, asChild(more)...});
    }
    template <class... More>
    void SetVerticalAttachment(unsigned short tab, VYRDlgAttachment kind, VYRDialog* first, More... more)
    {
        attach(Orientation::Vertical, tab, kind, {first, asChild(more)...});
    }

    /// Gives one more child an even share of the owner.
    void Attach4Sides(VYRDialog* child);
    /// Takes a child off all its lines.
    void ResetAttachment(VYRDialog* child);
    /// The new child, which comes first, takes the old one's place on its lines.
    void ReplaceKeepAttachments(VYRDialog* newChild, VYRDialog* oldChild);

    /// The number of the line that holds that side of the child; -1 when there is none, 0 for a null child.
    int GetHorizontalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const;
    int GetVerticalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const;

    /// Puts a child on a line, next to one that is there.
    void InsertAlongHorizontalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference, InsertionMode mode);
    void InsertAlongVerticalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference, InsertionMode mode);
    void RemoveAlongHorizontalTab(unsigned short tab, VYRDialog* child);
    void RemoveAlongVerticalTab(unsigned short tab, VYRDialog* child);

protected:
    /// Takes the object that this is a part of.
    explicit VYRDlgLayoutOwner(VYRDialog* self) : self(self) {}
    ~VYRDlgLayoutOwner() = default;

private:
    static VYRDialog* asChild(VYRDialog* child) { return child; }
    static VYRDialog* asChild(long) { return nullptr; }
    void attach(Orientation orientation, unsigned short tab, VYRDlgAttachment kind,
                std::initializer_list<VYRDialog*> children);

    VYRDialog* self;
};

#pragma GCC visibility pop
