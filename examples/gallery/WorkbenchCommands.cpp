/*
 * Fills the menu bar and the tool bars of the workbench, and ties their commands to the girder,
 * the view options and the application. One group serves each menu: it adds an item and, where the
 * command has an icon, a tool that runs the same function. Changes go through the bench, which
 * then calls its watchers, so an item and its tool show the same state without knowing each other.
 * A group lasts only while its menu is filled, so the callbacks hold widgets, the bench and copied
 * functions, but never the group.
 */
#include "Gallery.h"
#include "Workbench.h"

#include <VYRDlgBarMenu.h>
#include <VYRDlgCheckButton.h>
#include <VYRDlgCheckItem.h>
#include <VYRDlgIconBox.h>
#include <VYRDlgNotify.h>
#include <VYRDlgPushButton.h>
#include <VYRDlgPushItem.h>
#include <VYRDlgRadioItem.h>
#include <VYRDlgSeparatorItem.h>
#include <VYRDlgSubMenu.h>
#include <VYRDlgToolBar.h>

#include <algorithm>

namespace gallery {
namespace {

// Holds pointers and no text of its own, so the strings must last as long as the command is in
// use.
struct Command {
    const char* name;
    const char* help;
    const char* icon = nullptr; ///< With an icon the command is in the tool bar too.
    // Goes to the menu item only; null leaves the item without a shortcut.
    const char* keys = nullptr;
};

unsigned long checkedIf(bool on)
{
    return on ? VYRDlgChecked : VYRDlgUnchecked;
}

/// A menu, and the tool bar of the same name that repeats its commands.
class CommandGroup {
public:
    // The first letter of the name becomes the mnemonic, so "File" answers to F.
    CommandGroup(Workbench& bench, VYRDlgBarMenu& bar, const char* name, unsigned long menuStyle = 0,
                 unsigned long dock = VYRDlgDockTop)
        : menu(*new VYRDlgSubMenu(&bar, name, menuStyle)), bench(bench), dock(dock)
    {
        menu.SetMnemonic(name[0]);
    }

    // An empty `enabled` leaves the command enabled for good, with no watcher. The item and the
    // tool each get their own copy of `run` and their own watcher.
    void addAction(const Command& command, const std::function<void()>& run, const std::function<bool()>& enabled = {})
    {
        auto& item = addItem<VYRDlgPushItem>(command);
        on(item, item.GetMenuIActivateNotification(), {&bench}, run);
        enableWhile(item, enabled);
        if (command.icon) {
            auto& tool = addTool<VYRDlgPushButton>(toolBar(), command);
            on(tool, tool.GetPushBActivateNotification(), {&bench}, run);
            enableWhile(tool, enabled);
        }
    }

    // A click only passes the new state to `set`. The change that `set` makes runs the watchers,
    // and these read `isOn` to bring both the item and the tool into line. A switch has to come
    // with an icon, because its tool is made without asking for one and the checked picture is
    // named after it: "Mesh" gives "MeshOn".
    void addSwitch(const Command& command, const std::function<bool()>& isOn, const std::function<void(bool)>& set)
    {
        const auto connect = [&](auto& object, VYRNotification* modified) {
            on(object, modified, {&bench}, [&object, set] { set(object.GetState() == VYRDlgChecked); });
            bench.watch(object, [&object, isOn] { object.SetState(checkedIf(isOn()), 0); });
        };
        auto& item = addItem<VYRDlgCheckItem>(command);
        connect(item, item.GetChkIModifyNotification());
        auto& tool = addTool<VYRDlgCheckButton>(toolBar(), command);
        tool.SetIconName(command.icon, VYRString(command.icon) + "On");
        connect(tool, tool.GetChkBModifyNotification());
    }

    void addSeparator() { new VYRDlgSeparatorItem(&menu, "Separator"); }

    // Made at the first call, so a menu whose commands have no icons, such as Topics, gets no
    // empty tool bar.
    VYRDlgToolBar& toolBar()
    {
        if (!tools) {
            tools = new VYRDlgToolBar(&bench, menu.GetName(), dock);
            // The pointer is copied into the callback because the group is gone by the time a user
            // closes the bar.
            on(*tools, tools->GetWindCloseNotification(), [tools = tools] { tools->Dock(1); });
        }
        return *tools;
    }

    // Static, with the father as a parameter, so that addSections can put tools into an icon box
    // instead of straight into the bar.
    template <class Button>
    static Button& addTool(VYRDialog& father, const Command& command)
    {
        auto& tool = *new Button(&father, command.name);
        tool.SetIconName(command.icon);
        tool.SetShortHelp(command.name);
        tool.SetHelp(command.help);
        return tool;
    }

    VYRDlgSubMenu& menu;

private:
    template <class Item>
    Item& addItem(const Command& command)
    {
        auto& item = *new Item(&menu, command.name);
        item.SetHelp(command.help);
        if (command.keys)
            item.SetAcceleratorString(command.keys);
        return item;
    }

    // A watcher also runs when it is added, which sets the first state: Undo starts disabled, as
    // the history then holds one girder.
    void enableWhile(VYRDialog& object, const std::function<bool()>& enabled)
    {
        if (enabled)
            bench.watch(object,
                        [&object, enabled] { object.SetSensitivity(enabled() ? VYRDlgEnable : VYRDlgDisable); });
    }

    Workbench& bench;
    unsigned long dock;
    // Null until toolBar() makes it. The group never deletes it.
    VYRDlgToolBar* tools = nullptr;
};

void fillFile(CommandGroup group, Workbench& bench, Gallery& application)
{
    // An edit like the others: it can be undone, and it adds no step if the girder is the standard
    // one already.
    group.addAction({"New", "Starts again from the standard girder", "New", "Ctrl+N"},
                    [&bench] { bench.edit([](Girder& girder) { girder = {}; }); });
    // Before anything is kept the snapshot is a standard girder, so this then does the same as
    // New.
    group.addAction({"Return to the snapshot", "Brings back the girder that was kept", "Open", "Ctrl+R"},
                    [&bench] { bench.returnToSnapshot(); });
    group.addAction({"Keep a snapshot", "Keeps this girder to come back to", "Save", "Ctrl+S"},
                    [&bench] { bench.keepSnapshot(); });
    group.addSeparator();
    // The null icon keeps Exit out of the tool bar and lets the keys follow it.
    group.addAction({"Exit", "Ends the gallery", nullptr, "Ctrl+Q"}, [&application] { application.Destroy(); });
}

// A new edit drops the steps ahead of it. With three girders in the history, one undo and then a
// change replace the third, and Redo is disabled again.
void fillEdit(CommandGroup group, Workbench& bench)
{
    group.addAction(
        {"Undo", "Takes the last change back", "Undo", "Ctrl+Z"}, [&bench] { bench.undo(); },
        [&bench] { return bench.canUndo(); });
    group.addAction(
        {"Redo", "Makes the change again", "Redo", "Ctrl+Y"}, [&bench] { bench.redo(); },
        [&bench] { return bench.canRedo(); });
}

void fillView(CommandGroup group, Workbench& bench, Gallery& application)
{
    // The two factors cancel out, 1.25 times 0.8 being 1, except at the limits: the seventh step
    // up from 1 would give 4.77 and stops at 4, and one step down then gives 3.2. Zooming changes
    // the view options, so it leaves no step in the history.
    const auto zoomBy = [&bench](double factor) {
        return [&bench, factor] {
            bench.editView([factor](ViewOptions& view) { view.zoom = std::clamp(view.zoom * factor, 0.4, 4.0); });
        };
    };
    group.addAction({"Zoom in", "Enlarges the drawings", "ZoomIn"}, zoomBy(1.25));
    group.addAction({"Zoom out", "Reduces the drawings", "ZoomOut"}, zoomBy(0.8));
    group.addAction({"Fit all", "Shows the whole girder", "Fit"},
                    [&bench] { bench.editView([](ViewOptions& view) { view.zoom = 1; }); });

    group.addSeparator();
    // Pointers to members let one loop connect all three switches. The callbacks copy the pointer,
    // since this array ends with the function.
    const std::pair<Command, bool ViewOptions::*> switches[] = {
        {{"Mesh", "Shows the elements", "Mesh"}, &ViewOptions::mesh},
        {{"Stresses", "Colours the girder by its stresses", "Stress"}, &ViewOptions::stresses},
        {{"Deflection", "Bends the girder, much enlarged", "Arc"}, &ViewOptions::deflected}};
    for (const auto& [command, member] : switches)
        group.addSwitch(
            command, [&bench, option = member] { return bench.view().*option; },
            [&bench, option = member](bool on) { bench.editView([&](ViewOptions& view) { view.*option = on; }); });

    group.addSeparator();
    group.addAction({"Metric units", "Millimetres, newtons and kilograms"},
                    [&application] { application.useMetricUnits(); });
    group.addAction({"Imperial units", "Inches and pounds"}, [&application] { application.useImperialUnits(); });
}

/// Radio items in a submenu, and an icon box.
void addSections(CommandGroup& group, Workbench& bench)
{
    auto& menu = *new VYRDlgSubMenu(&group.menu, "Section");
    auto& box = *new VYRDlgIconBox(&group.toolBar(), "Sections");
    // The index is what the girder stores, so the order of `sections` gives it its meaning.
    // `choose` copies it because the loop goes on counting.
    for (int index = 0; const Section& section : sections) {
        const auto choose = [&bench, index] { bench.edit([index](Girder& girder) { girder.section = index; }); };
        auto& tool = CommandGroup::addTool<VYRDlgPushButton>(box, {section.name, "Changes the section", section.icon});
        on(tool, tool.GetPushBActivateNotification(), {&bench}, choose);

        auto& item = *new VYRDlgRadioItem(&menu, section.name);
        // An item that is not checked stays silent here; otherwise it would put its own section
        // back over the one just chosen.
        on(item, item.GetRadIModifyNotification(), {&bench}, [&item, choose] {
            if (item.GetState() == VYRDlgChecked)
                choose();
        });
        bench.watch(item, [&bench, &item, index] { item.SetState(checkedIf(bench.girder().section == index), 0); });
        ++index;
    }
    // Selects by position, so the tools must stand in the box in the order of `sections`.
    bench.watch(box, [&bench, &box] { box.SetSelect(bench.girder().section, 0); });
}

void fillModel(CommandGroup group, Workbench& bench, const VYRWeak<VYRDlgDialog>& loadDialog)
{
    addSections(group, bench);
    group.addSwitch(
        {"Clamped ends", "Keeps the ends from turning", "Support"}, [&bench] { return bench.girder().clamped; },
        [&bench](bool on) { bench.edit([on](Girder& girder) { girder.clamped = on; }); });
    group.addAction({"Trolley load...", "Sets the load and its place", "Load", "Ctrl+L"}, [loadDialog] {
        // The callback holds a weak pointer, so the command does nothing once the dialog is gone.
        if (loadDialog)
            loadDialog->SetVisibility(VYRDlgShow);
    });
}

// The callbacks keep the pointers, so the topics must last as long as the menu.
void fillTopics(CommandGroup group, Gallery& application)
{
    for (const Topic* topic : Topic::all())
        group.addAction({topic->title, "Opens this topic's dialog"},
                        [&application, topic] { application.open(*topic); });
}

// The views must all exist during this call, which reads their names. Each name is a temporary
// string that lives to the end of its statement, and so through addAction.
void fillWindow(CommandGroup group, Workbench& bench, const std::vector<VYRWeak<VYRDlgDialog>>& views)
{
    group.addAction({"Cascade", "Stacks the views"}, [&bench] { bench.MDICascade(0); });
    group.addAction({"Tile", "Shares the room among the views"}, [&bench] { bench.MDITile(0); });
    group.addSeparator();
    // Showing the view notifies the application, which may close the workbench meanwhile.
    for (const auto& view : views)
        group.addAction({view->GetName().str().c_str(), "Brings this view to the front"},
                        [workbench = VYRWeak<Workbench>(&bench), view] {
                            if (view)
                                view->SetVisibility(VYRDlgShow);
                            // Both are tested again, because either may have gone while the view
                            // was being shown.
                            if (view && workbench)
                                workbench->MDIActivate(view.get());
                        });
}

void fillHelp(CommandGroup group, Workbench& bench)
{
    group.addAction({"What is this?", "Explains what you click next"}, [&bench] { bench.QueryHelpOnContext(); });
    // Made once, for every use of the command.
    const VYRWeak about(new VYRDlgNotify(&bench, "About", VYRDlgNfyInformation | VYRDlgNfyOK));
    group.addAction({"About the gallery", "Says what this program is"}, [about] {
        if (about)
            about->DisplayBlocked("A small workbench for crane girders, made with the dialog toolkit.\n"
                                  "The Topics menu shows the rest of its classes.",
                                  "About the gallery");
    });
}

} // namespace

// The load dialog and the views must be there first, as the commands refer to them. The braces
// make each group in place for one call; in Model the 0 repeats the default menu style only to
// reach the dock.
void addCommands(Workbench& bench, Gallery& application, VYRDlgDialog& loadDialog,
                 const std::vector<VYRWeak<VYRDlgDialog>>& views)
{
    auto& bar = *new VYRDlgBarMenu(&bench, "Menus");
    fillFile({bench, bar, "File"}, bench, application);
    fillEdit({bench, bar, "Edit"}, bench);
    fillView({bench, bar, "View", VYRDlgTearOffMenu, VYRDlgDockBottom}, bench, application);
    fillModel({bench, bar, "Model", 0, VYRDlgDockLeft}, bench, &loadDialog);
    fillTopics({bench, bar, "Topics"}, application);
    fillWindow({bench, bar, "Window"}, bench, views);
    fillHelp({bench, bar, "Help", VYRDlgHelpMenu}, bench);
}

} // namespace gallery
