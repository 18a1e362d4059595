#pragma once
#pragma GCC visibility push(default)

#include "VYRDlgBar.h"

class VYRDlgContextualMenu;

// The dock states. As a style, one of them says where the tool bar starts until the user has moved it; none means top.
inline constexpr unsigned long VYRDlgDockTop = 0x20000;
inline constexpr unsigned long VYRDlgDockBottom = 0x40000;
inline constexpr unsigned long VYRDlgDockLeft = 0x80000;
inline constexpr unsigned long VYRDlgDockRight = 0x100000;
inline constexpr unsigned long VYRDlgDockFloating = 0x200000;
/// Neither docked nor floating, as the palette inside an icon box is.
inline constexpr unsigned long VYRDlgDockNone = 0x400000;

/// The tool bar holds one box, which it sizes: such frames share the length of an edge, and can be resized afloat.
inline constexpr unsigned long VYRDlgDockableFrame = 0x800000;
/// The tool bar floats, with dock mode 0 and without a close box.
inline constexpr unsigned long VYRDlgFloatingOnly = 0x2000000;

/// A strip of controls that the user docks on an edge of the document window above it, or floats.
///
/// Its place is remembered under its name, so give every tool bar another one. Docked, it shows at most 60 children.
class VYRDlgToolBar : public VYRDlgBar {
    VYR_DECLARE_CLASS;

    VYRDlgToolBar(VYRDialog* father, const VYRString& name, unsigned long style = 0);

    /// Does not change the remembered place, so the document's next layout can undo it: move a tool bar with Dock.
    /// Anything but one dock state means top. Answers the previous state.
    unsigned long SetDockState(unsigned long state);
    unsigned long GetDockState() const;
    /// 0 floats the tool bar; anything else docks it where it was last docked, unless its dock mode is 0.
    void Dock(short dock);
    /// 0 forbids docking, except that a tool bar with more children than icons per row always answers 1.
    void SetDockMode(short mode);
    short GetDockMode() const;

    /// Where the frame goes on the screen at the document's next layout. (0, 0) leaves the choice to the document.
    void SetFloatingPosition(int x, int y);
    void GetFloatingPosition(int& x, int& y) const;

    /// Also floats the tool bar, for only then are the children set in rows. Values below 1 keep the number.
    void SetNumIconPerRow(int count);
    int GetNumIconPerRow() const;

    /// Blocks for most of a second while it flashes the tool bar's outline.
    void Highlight();
    /// Forgets where the user has put the tool bar. Does nothing while tool bars are locked.
    void CleanSettings();

    /// While locked, the user can neither dock, float nor close any tool bar.
    static void LockToolBars(short lock);
    static short ToolBarsAreLocked();

    /// The tool bar's own menu, or null.
    VYRDlgContextualMenu* GetContextualMenu() const;

    /// The close box was clicked. The tool bar stays until the application hides or deletes it.
    VYRNotification* GetWindCloseNotification() const;
    /// The dock state has changed.
    VYRNotification* GetWindDockNotification() const;
    /// The middle button was pressed on the tool bar or on one of its children.
    VYRNotification* GetToolBarMButtonNotification() const;

private:
    static short& _ToolBarsAreLocked;
};

#pragma GCC visibility pop
