/*
 * Builds the same set of menus on two kinds of window: the gallery dialog itself and a separate
 * document window that a button shows. Each command writes its title to a report label, which
 * fillWindow creates first and then passes to the functions that make the menus. The document is
 * created hidden from the user's flow while the dialog is being filled; clicks and the close box
 * then only change its visibility. It also reports the name of a file dropped on it.
 */
#include "Topic.h"

#include <VYRDlgBarMenu.h>
#include <VYRDlgCheckItem.h>
#include <VYRDlgContextualMenu.h>
#include <VYRDlgDocument.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgNotifications.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgPushItem.h>
#include <VYRDlgRadioItem.h>
#include <VYRDlgSeparatorItem.h>
#include <VYRDlgSubMenu.h>
#include <VYRInteractiveApplication.h>

namespace gallery {
namespace {

// The handler keeps a reference to the label and the bare title pointer, and neither is watched
// for deletion. The label must therefore live as long as the item can be chosen, and the title
// must be a literal or text that lasts as long. The item is returned so that a caller can add an
// icon or disable it.
VYRDlgPushItem& addCommand(VYRDlgMenu& menu, const char* title, VYRDlgLabel& report, const char* accelerator = nullptr)
{
    auto& item = *new VYRDlgPushItem(&menu, title);
    if (accelerator)
        item.SetAcceleratorString(accelerator);
    on(item, item.GetMenuIActivateNotification(), [&report, title] { report.SetTitle(title); });
    return item;
}

void addMenuBar(VYRDlgWindow& window, VYRDlgLabel& report)
{
    auto* bar = new VYRDlgBarMenu(&window, "bar");

    auto& file = *new VYRDlgSubMenu(bar, "File");
    addCommand(file, "Open...", report, "Ctrl+O");
    addCommand(file, "Save", report, "Ctrl+S");
    // Its father is the File menu and not the bar, which nests it one level down.
    auto& formats = *new VYRDlgSubMenu(&file, "Export");
    for (const char* format : {"Surface mesh", "Volume mesh", "Results table"})
        addCommand(formats, format, report);

    auto& view = *new VYRDlgSubMenu(bar, "View", VYRDlgTearOffMenu);
    (new VYRDlgRadioItem(&view, "Shaded"))->SetState(VYRDlgChecked, 0);
    new VYRDlgRadioItem(&view, "Wireframe");
    new VYRDlgSeparatorItem(&view, "line");
    (new VYRDlgCheckItem(&view, "Loads"))->SetState(VYRDlgChecked, 0);
    new VYRDlgCheckItem(&view, "Restraints");

    auto& analysis = *new VYRDlgSubMenu(bar, "Analysis");
    addCommand(analysis, "Solve", report, "F5").SetIconName("Run");
    auto& stop = addCommand(analysis, "Stop", report);
    stop.SetIconName("Stop");
    stop.SetSensitivity(VYRDlgDisable);

    addCommand(*new VYRDlgSubMenu(bar, "Help", VYRDlgHelpMenu), "About", report);
}

/// Answers the label that reports what was chosen.
VYRDlgLabel& fillWindow(VYRDlgWindow& window, const char* hint)
{
    // Takes rows 0 and 1 of the window's grid. Row 2 stays free, and the topic puts its button
    // there.
    auto& model = add<VYRDlgFrame>(window, "Model", {0, 0, wholeCell}, VYRDlgGridLayout);
    auto& report = add<VYRDlgLabel>(window, hint, {1, 0, fullWidth}, VYRDlgLabelFramed);
    window.SetGridRowResizable(0, 1);
    window.SetGridColumnResizable(0, 1);

    addMenuBar(window, report);
    addCommand(*new VYRDlgContextualMenu(&window, "windowMenu"), "Fit all in", report);
    short row = 0;
    for (const char* part : {"Bracket, steel S355", "Pin, bronze CuSn8", "Housing, aluminium 6082"}) {
        // The father of each menu is the label of one part, so each part has a menu of its own,
        // apart from the one made for the window above.
        auto& menu = *new VYRDlgContextualMenu(&add<VYRDlgLabel>(model, part, {row++, 0}), "partMenu");
        addCommand(menu, "Hide", report);
        addCommand(menu, "Properties...", report);
    }
    return report;
}

// Climbs from the opener through its fathers to the interactive application, which becomes the
// document's father. The loop has no other way out, so the opener must descend from such an
// application.
VYRDlgDocument* makeDocument(VYRCommand& opener)
{
    VYRCommand* top = &opener;
    while (!dynamic_cast<VYRInteractiveApplication*>(top))
        top = top->GetFather();
    auto* document = new VYRDlgDocument(static_cast<VYRInteractiveApplication*>(top), "Assembly", VYRDlgGridLayout);
    document->SetRectDimensions(300, 300, 320, 520);

    auto& report = fillWindow(*document, "Drop a file on this window");
    document->AddAnalyseNotificationCB(
        document, document->GetDroppedFileNotification(), [&report](VYRCommand*, VYRNotification* drop) {
            // The cast relies on the registration above, which names the dropped-file notification
            // of this document.
            report.SetTitle(static_cast<VYRDlgDroppedFileNotification*>(drop)->GetDroppedFile());
        });
    // Closing hides the document and does not delete it, so the pointer held by the opening button
    // can show it again.
    on(*document, document->GetWindCloseNotification(), [document] { document->SetVisibility(VYRDlgHide); });
    return document;
}

const Topic topic{60, "Menus and the document window", [](VYRDlgDialog& dialog) {
                      fillWindow(dialog, "Choose a command, or press button 3 on a part");
                      auto& open = add<VYRDlgPushButton>(dialog, "Open in a document window", {2, 0});
                      // The capture calls makeDocument once, when the handler is created. Each
                      // click then shows that same document.
                      on(open, open.GetPushBActivateNotification(),
                         [document = makeDocument(dialog)] { document->SetVisibility(VYRDlgShow); });
                  }};

} // namespace
} // namespace gallery
