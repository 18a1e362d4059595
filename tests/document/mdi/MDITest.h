/*
 * Builds MDI windows for tests and finds the pieces of a child that they look at or click.
 * Everything hangs on document(), which creates the window on first use and which newChild() and
 * open() call, so a test may start with any of the three. A child is built hidden, can be given
 * more controls, and is then shown by open(), after the document. The helpers for frames and
 * titles work on widgets, so they need a child that has been opened.
 */
#pragma once

#include "help/HelpTest.h"

#include "VYRDlgBarMenu.h"
#include "VYRDlgEditor.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgStatusBar.h"
#include "VYRDlgSubMenu.h"

/// An MDI document with a menu bar, whose children have a button that fills them.
class MDITest : public HelpTest {
protected:
    static constexpr int titleHeight = 28;

    /// Not yet shown.
    VYRDlgDocument& document()
    {
        // A fixture that sets window itself gets that one back, and file and save then stay null.
        if (!window) {
            window = new VYRDlgDocument(&application(), "Doc", VYRDlgMDIDocument);
            window->SetRectDimensions(100, 100, 670, 900);
            file = new VYRDlgSubMenu(new VYRDlgBarMenu(window, "bar"), "File");
            save = new VYRDlgPushItem(file, "Save");
        }
        return *window;
    }

    VYRDlgDialog& newChild(const char* name)
    {
        auto& child = *new VYRDlgDialog(&document(), name, VYRDlgMDIChild | VYRDlgGridLayout);
        // Row 0 and column 0 take the spare room, so the view, attached to all sides of its cell,
        // grows with the child while controls in other rows and columns keep their size.
        child.SetGridRowResizable(0, 1);
        child.SetGridColumnResizable(0, 1);
        (new VYRDlgPushButton(&child, "view"))
            ->SetGridConstraints(0, 0, 1, 1, VYRDlgGridConstraints::AttachedToAllSides);
        return child;
    }

    /// Shows the document too, and forgets what the child has sent.
    VYRDlgDialog& open(VYRDlgDialog& child)
    {
        show(document());
        show(child);
        sentBy(child);
        return child;
    }
    VYRDlgDialog& open(const char* name) { return open(newChild(name)); }

    /// Does what an application does.
    void answerRequests(VYRDlgDialog& child)
    {
        on(child, child.GetMDIMaximizeNotification(), [&] { window->MDIMaximize(&child); });
        on(child, child.GetMDIMinimizeNotification(), [&] { window->MDIMinimize(&child); });
        on(child, child.GetMDIRestoreNotification(), [&] { window->MDIRestore(&child); });
        on(child, child.GetMDINextNotification(), [this] { window->MDINext(); });
        // The child is gone after this request, and references to it with it.
        on(child, child.GetMDICloseNotification(), [&] { delete &child; });
    }

    Names requestsOf(VYRDlgDialog& child)
    {
        // Reading empties the list, so what is filtered out here is lost to a later sentBy().
        Names sent = sentBy(child);
        std::erase_if(sent, [](const std::string& name) { return !name.starts_with("MDI"); });
        return sent;
    }

    static Widget frame(VYRDlgDialog& child) { return XtParent(Thing(child).widget); }
    static Area frameArea(VYRDlgDialog& child) { return areaOf(frame(child)); }
    static Widget part(VYRDlgDialog& child, const char* name) { return find(frame(child), name); }
    // Number 0 is the view because newChild() creates it before a test can add anything.
    static VYRDialog& viewOf(VYRDlgDialog& child) { return *child.GetChildFromChildNumber(0); }
    static Point titleOf(VYRDlgDialog& child) { return frameArea(child).at(100, 5); }
    Area workArea() { return areaOf(letterOf(window)->GetBaseWidget(0)); }
    std::string shellTitle() { return x11::get<char*>(shellOf(window), XmNtitle); }

    VYRDlgDocument* window = nullptr;
    VYRDlgSubMenu* file = nullptr;
    VYRDlgPushItem* save = nullptr;
};
