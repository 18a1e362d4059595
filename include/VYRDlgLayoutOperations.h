#pragma once

#include "VYRDlgConstants.h"

#include <initializer_list>
#include <type_traits>

class VYRDialog;

/// How frames, windows and tab pages place their children: on a grid when they have the VYRDlgGridLayout style, and
/// otherwise on numbered alignment lines, or tabs. The operations of the other kind do nothing.
///
/// A vertical line holds left edges, right edges or centres, and its children are stacked downwards in the order of
/// attachment. A horizontal line holds top edges, bottom edges or centres, and its children run to the right. Lines lie
/// in the order of their numbers, each where the children of the one before it end. All may change while shown.
class VYRDlgLayoutOperations {
public:
    /// A resizable column or row takes an equal share of every change of size. Set these before the first display.
    void SetGridColumnResizable(short column, int resizable);
    int IsGridColumnResizable(short column) const;
    void SetGridRowResizable(short row, int resizable);
    int IsGridRowResizable(short row) const;

    /// The direction in which the children run when none is attached, and in Attach4Sides. Horizontal to begin with.
    void SetDefaultOrientation(Orientation orientation);
    Orientation GetDefaultOrientation() const;

    /// Attaches children to a line, up to the first null if there is one.
    template <class... Children>
    void SetHorizontalAttachment(unsigned short tab, VYRDlgAttachment kind, VYRDialog* first, Children... others)
    {
        attach(Orientation::Horizontal, tab, kind, {first, asChild(others)...});
    }
    template <class... Children>
    void SetVerticalAttachment(unsigned short tab, VYRDlgAttachment kind, VYRDialog* first, Children... others)
    {
        attach(Orientation::Vertical, tab, kind, {first, asChild(others)...});
    }

    /// Adds a child to a run of children that fill the owner together and share its changes of size equally.
    void Attach4Sides(VYRDialog* child);
    /// Takes a child off all lines, or out of the grid. It stays where it is.
    void ResetAttachment(VYRDialog* child);

    /// The number of the line that holds that side of the child, or -1.
    int GetHorizontalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const;
    int GetVerticalTabIndex(VYRDialog* child, VYRDlgAttachment kind) const;

    /// Puts a child next to another on a line, attached as the line's last children were.
    void InsertAlongHorizontalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference, InsertionMode mode);
    void InsertAlongVerticalTab(unsigned short tab, VYRDialog* child, VYRDialog* reference, InsertionMode mode);
    void RemoveAlongHorizontalTab(unsigned short tab, VYRDialog* child);
    void RemoveAlongVerticalTab(unsigned short tab, VYRDialog* child);
    /// The new child comes first. The old one stays on screen until it is hidden or deleted.
    void ReplaceKeepAttachments(VYRDialog* newChild, VYRDialog* oldChild);

protected:
    explicit VYRDlgLayoutOperations(VYRDialog& owner) : owner(owner) {}
    ~VYRDlgLayoutOperations() = default;

private:
    /// A list may end with 0 or NULL, which reach a template as integers.
    template <class Argument>
    static VYRDialog* asChild([[maybe_unused]] Argument argument)
    {
        if constexpr (std::is_integral_v<Argument>)
            return nullptr;
        else
            return argument;
    }

    void attach(Orientation orientation, unsigned short tab, VYRDlgAttachment kind,
                std::initializer_list<VYRDialog*> children);

    VYRDialog& owner;
};
