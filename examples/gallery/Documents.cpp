/*
 * Builds a multiple-document window with three parts, a status bar and a menu, and a topic dialog
 * with a button that brings the window back. fill calls makeDocument once and keeps the function
 * it returns; the button and the last menu command both run that function. Closing the window, a
 * part or the block panel hides it, so the same objects can be shown again and the callbacks can
 * go on referring to them.
 */
#include "Topic.h"

#include <VYRDlgBarMenu.h>
#include <VYRDlgDocument.h>
#include <VYRDlgEditor.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgPushItem.h>
#include <VYRDlgStatusBar.h>
#include <VYRDlgSubMenu.h>
#include <VYRInteractiveApplication.h>

namespace gallery {
namespace {

struct Property {
    const char* name;
    const char* value;
};

/// The frame's buttons, menu and keys only ask; the application decides.
void answerRequests(VYRDlgDocument& document, VYRDlgDialog& child)
{
    // The parameters are references, so these captures refer to the dialogs themselves and remain
    // usable after the function returns, for as long as both dialogs live.
    on(child, child.GetMDIMaximizeNotification(), [&] { document.MDIMaximize(&child); });
    on(child, child.GetMDIMinimizeNotification(), [&] { document.MDIMinimize(&child); });
    on(child, child.GetMDIRestoreNotification(), [&] { document.MDIRestore(&child); });
    on(child, child.GetMDINextNotification(), [&] { document.MDINext(); });
    // Hidden and not destroyed, because showAll in makeDocument keeps a pointer to this child.
    on(child, child.GetMDICloseNotification(), [&] { child.SetVisibility(VYRDlgHide); });
}

VYRDlgDialog* addPart(VYRDlgDocument& document, const char* name, const char* icon,
                      std::initializer_list<Property> properties)
{
    auto& child = *new VYRDlgDialog(&document, name, VYRDlgMDIChild | VYRDlgGridLayout);
    child.SetIconName(icon);
    child.SetGridRowResizable(0, 1);
    child.SetGridColumnResizable(0, 1);
    auto& table = add<VYRDlgFrame>(child, "Properties", {0, 0, wholeCell}, VYRDlgGridLayout);
    short row = 0;
    for (const Property& property : properties) {
        add<VYRDlgLabel>(table, property.name, {row, 0});
        // The row goes up only here, so that a name and its value share one: Material gets row 0,
        // Mass row 1.
        add<VYRDlgLabel>(table, property.value, {row++, 1});
    }
    answerRequests(document, child);
    return &child;
}

/// Its three fields can be typed in the status bar as one line.
VYRDlgDialog& addBlockPanel(VYRDlgDocument& document)
{
    auto& panel = *new VYRDlgDialog(&document, "Block",
                                    VYRDlgGridLayout | VYRDlgPowerInputLink | VYRDlgOKButton | VYRDlgCancelButton);
    short row = 0;
    // The first element names its type because the type of the whole list is deduced from it.
    // Length, width and height take rows 0, 1 and 2.
    for (const Property& size : {Property{"Length", "120"}, {"Width", "80"}, {"Height", "15"}}) {
        add<VYRDlgLabel>(panel, size.name, {row, 0});
        auto& field = add<VYRDlgEditor>(panel, size.name, {row++, 1}, VYRDlgEditorFloat);
        field.SetText(size.value);
        field.SetVisibleTextWidth(8);
        field.SetHelp("In millimetres");
    }
    // OK and Cancel both end here and differ in the message alone. The callbacks copy this lambda,
    // since the local one ends with the function; the copies still refer to the same panel.
    const auto end = [&panel](const char* message) {
        panel.SetStatusBarText(message);
        panel.SetVisibility(VYRDlgHide);
        panel.ReleasePowerInputFocus();
    };
    on(panel, panel.GetDiaOKNotification(), [end] { end("Block created"); });
    on(panel, panel.GetDiaCANCELNotification(), [end] { end("Ready"); });
    return panel;
}

void addCommand(VYRDlgMenu& menu, const char* title, std::function<void()> command)
{
    auto& item = *new VYRDlgPushItem(&menu, title);
    on(item, item.GetMenuIActivateNotification(), std::move(command));
}

/// Answers what shows the document with all its children.
std::function<void()> makeDocument()
{
    auto* application = static_cast<VYRInteractiveApplication*>(VYRApplication::MainApplication());
    auto& document = *new VYRDlgDocument(application, "Gearbox", VYRDlgMDIDocument);
    document.SetRectDimensions(300, 260, 480, 780);
    on(document, document.GetWindCloseNotification(), [&document] { document.SetVisibility(VYRDlgHide); });

    auto& status = *new VYRDlgStatusBar(&document, "status");
    status.SetPowerInputMode(1);
    status.SetDefaultPowerInputLabel("Command");
    new VYRDlgLabel(&status, "Units: mm");
    document.SetStatusBarText("Ready");

    const std::vector parts{
        addPart(document, "Housing", "Block", {{"Material", "Aluminium 6082"}, {"Mass", "4.62 kg"}, {"Faces", "214"}}),
        addPart(document, "Shaft", "Cylinder", {{"Material", "Steel 42CrMo4"}, {"Mass", "1.08 kg"}, {"Faces", "31"}}),
        addPart(document, "Pinion", "Cone", {{"Material", "Steel 16MnCr5"}, {"Mass", "0.37 kg"}, {"Teeth", "19"}})};
    // Copies the pointers to the parts but refers to the document, so it must not be called once
    // the document or a part is gone.
    const auto showAll = [&document, parts] {
        document.SetVisibility(VYRDlgShow);
        for (VYRDlgDialog* part : parts)
            part->SetVisibility(VYRDlgShow);
    };

    auto* bar = new VYRDlgBarMenu(&document, "bar");
    // The capture is evaluated while the menu is built, so there is one block panel, made at this
    // point, and the command just shows it.
    addCommand(*new VYRDlgSubMenu(bar, "Insert"), "Block...",
               [&panel = addBlockPanel(document)] { panel.SetVisibility(VYRDlgShow); });
    auto& windows = *new VYRDlgSubMenu(bar, "Window");
    addCommand(windows, "Cascade", [&document] { document.MDICascade(0); });
    addCommand(windows, "Tile", [&document] { document.MDITile(0); });
    addCommand(windows, "Show all parts", showAll);
    return showAll;
}

void fill(VYRDlgDialog& dialog)
{
    add<VYRDlgLabel>(dialog, "Choose Insert, Block, and type its sizes in the status bar: 200,50,10", {0, 0});
    auto& open = add<VYRDlgPushButton>(dialog, "Show the gearbox", {1, 0});
    // Needed twice: the button gets a copy, and the call below shows the window along with the
    // topic's dialog. Calling makeDocument at each press would build another gearbox.
    const std::function<void()> showDocument = makeDocument();
    on(open, open.GetPushBActivateNotification(), showDocument);
    showDocument();
}

const Topic topic{68, "MDI and the status bar", fill};

} // namespace
} // namespace gallery
