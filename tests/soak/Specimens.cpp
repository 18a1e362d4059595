/*
 * Builds the objects that the soak tests make and destroy over and over, each listed by name in
 * one table. A table entry is a function that make() generates from a class, a style and a father;
 * it constructs the object through add() and hands it to the fill() overload that fits its class
 * best. The fill() functions call add() and one another to put children, lines or icons inside.
 * The caller receives the outermost object alone and has to show and destroy it.
 */
#include "soak/Specimens.h"

#include "VYRDlgBarMenu.h"
#include "VYRDlgCheckButton.h"
#include "VYRDlgCheckItem.h"
#include "VYRDlgCombo.h"
#include "VYRDlgContainer.h"
#include "VYRDlgContextualMenu.h"
#include "VYRDlgDecorator.h"
#include "VYRDlgDialog.h"
#include "VYRDlgDocument.h"
#include "VYRDlgEditor.h"
#include "VYRDlgFile.h"
#include "VYRDlgFrame.h"
#include "VYRDlgIconBox.h"
#include "VYRDlgLabel.h"
#include "VYRDlgLock.h"
#include "VYRDlgMotif.h"
#include "VYRDlgMultiList.h"
#include "VYRDlgNotify.h"
#include "VYRDlgProgress.h"
#include "VYRDlgPushButton.h"
#include "VYRDlgPushItem.h"
#include "VYRDlgRadioButton.h"
#include "VYRDlgRadioItem.h"
#include "VYRDlgScrollBar.h"
#include "VYRDlgSelectorList.h"
#include "VYRDlgSeparator.h"
#include "VYRDlgSeparatorItem.h"
#include "VYRDlgSlider.h"
#include "VYRDlgSmart.h"
#include "VYRDlgSpinner.h"
#include "VYRDlgSplitter.h"
#include "VYRDlgStatusBar.h"
#include "VYRDlgSubMenu.h"
#include "VYRDlgTabContainer.h"
#include "VYRDlgTabPage.h"
#include "VYRDlgToolBar.h"
#include "VYRDlgTree.h"
#include "soak/Stage.h"

namespace soak {
namespace {

constexpr const char* icon = "CheckLock";
// Positions count from 0, so 1 picks the second line. The lists take an array of positions and its
// length.
constexpr int secondLine[] = {1};

// Father is deduced, so the constructor of Object sees the father's own type and not just a common
// base.
template <class Object, class Father>
Object* add(Father* father, const char* name, unsigned long style = 0)
{
    auto* object = new Object(father, name, style);
    object->SetTitle(name);
    return object;
}

// The fallback for classes without an overload of their own or of a nearer base. A new class that
// ends up here compiles without complaint and is tested empty.
void fill(VYRDialog&) {}

// Digits, because the same text also goes into the editor made with VYRDlgEditorDouble.
void fill(VYRDlgEditor& editor)
{
    editor.SetText("12");
}

// The style decides which kind of line is added, and the first match wins. In a double combo the
// names merely count the rounds: the value is the current line count plus 0.5, so an empty one
// starts with 0.5.
void fill(VYRDlgCombo& combo)
{
    for (const char* line : {"Steel", "Brass", "Oak"})
        if (combo.GetStyle() & VYRDlgComboDouble)
            combo.SetLine(combo.GetLineCount() + 0.5);
        else if (combo.GetStyle() & VYRDlgCmbColor)
            combo.SetLine(line, static_cast<unsigned char>(200), 100, 0);
        else if (combo.GetStyle() & VYRDlgCmbBitmap)
            combo.SetLine(line, VYRString(icon));
        else
            combo.SetLine(line);
}

void fill(VYRDlgSelectorList& list)
{
    for (const char* line : {"Steel", "Brass", "Oak"})
        list.SetLine(line);
    list.SetSelect(secondLine, 1);
}

void fill(VYRDlgMultiList& list)
{
    const VYRUnicodeString texts[] = {"Steel", "Brass", "Oak"};
    list.SetColumnTitles(2, texts);
    list.SetColumnItems(0, texts, 3);
    list.SetColumnItems(1, texts, 3);
    list.SetColumnItem(0, "Lead", VYRString(icon), -1, VYRDlgInsertLines);
    list.SetColumnEditable(1, 1);
    list.SetSelect(secondLine, 1);
}

// The inner call runs first, and its result is passed on when "Bolt" is inserted; the item
// selected is "Bolt".
void fill(VYRDlgTree& tree)
{
    tree.SelectItem(tree.InsertItem("Bolt", tree.InsertItem("Assembly")));
}

void fill(VYRDlgMenu& menu)
{
    add<VYRDlgPushItem>(&menu, "push")->SetAcceleratorString("Ctrl+P");
    add<VYRDlgPushItem>(&menu, "picture")->SetIconName(icon);
    add<VYRDlgSeparatorItem>(&menu, "separator");
    add<VYRDlgCheckItem>(&menu, "check");
    // The submenu gets its item directly. Going through fill() would add a further submenu at
    // every level, without end.
    add<VYRDlgRadioItem>(add<VYRDlgSubMenu>(&menu, "more"), "radio");
}

// Two filled menus that differ in style: "file" has none, and "view" can be torn off.
void fill(VYRDlgBarMenu& bar)
{
    fill(*add<VYRDlgSubMenu>(&bar, "file"));
    fill(*add<VYRDlgSubMenu>(&bar, "view", VYRDlgTearOffMenu));
}

void fill(VYRDlgBox& box)
{
    add<VYRDlgPushButton>(&box, "first");
}

void fill(VYRDlgSplitter& splitter)
{
    for (const char* pane : {"left", "right"})
        fill(*add<VYRDlgFrame>(&splitter, pane));
}

void fill(VYRDlgTabContainer& tabs)
{
    for (const char* page : {"front", "back"})
        fill(*add<VYRDlgTabPage>(&tabs, page));
}

void addIcons(VYRDialog* father)
{
    add<VYRDlgPushButton>(father, "push")->SetIconName(icon);
    add<VYRDlgCheckButton>(father, "check")->SetIconName(icon);
    add<VYRDlgRadioButton>(father, "radio")->SetIconName(icon);
}

void fill(VYRDlgIconBox& box)
{
    addIcons(&box);
}

void fill(VYRDlgToolBar& bar)
{
    // A dockable frame gets a single filled frame and none of the icons. Any other tool bar gets
    // the three icon buttons, and then an icon box with three more of the same.
    if (bar.GetStyle() & VYRDlgDockableFrame) {
        fill(*add<VYRDlgFrame>(&bar, "panel"));
        return;
    }
    addIcons(&bar);
    fill(*add<VYRDlgIconBox>(&bar, "box"));
}

void fill(VYRDlgDecorator& decorator)
{
    add<VYRDlgPushButton>(&decorator, "member");
}

void fill(VYRDlgDialog& dialog)
{
    add<VYRDlgEditor>(&dialog, "field");
}

void fill(VYRDlgNotify& box)
{
    box.SetText("The mesh is out of date.");
}

void fill(VYRDlgFile& dialog)
{
    dialog.SetDirectory("/usr");
    dialog.SetFileName("beam.part");
}

// The father is a function and is called at every make(), not when the table is set up. An
// overload of fill() has to stand above this template: the call does not find one that is declared
// further down in this namespace, and would quietly take a base's overload instead.
template <class Object, unsigned long style = 0, auto father = hostDialog>
VYRDialog* make(const char* name)
{
    Object* object = add<Object>(father(), name, style);
    fill(*object);
    return object;
}

// The menu hangs on a label, and it is the label that is returned. Showing and destroying
// therefore apply to the label, and the menu is reached only through it.
template <unsigned long style>
VYRDialog* makeContextualMenu(const char* name)
{
    auto* owner = add<VYRDlgLabel>(hostDialog(), name);
    fill(*add<VYRDlgContextualMenu>(owner, "menu", style));
    return owner;
}

// Each name selects the specimen on the command line and also becomes the name and title of the
// object. Names must differ, since the search stops at the first match. "DoubleSpinner", for one,
// calls add() with hostDialog(), that name and both spinner flags, then fill(). Entries without a
// father go into the host dialog; bars and MDI children name hostDocument, and top-level windows
// name application.
constexpr Specimen table[] = {
    {"Label", make<VYRDlgLabel>},
    {"Separator", make<VYRDlgSeparator>},
    {"PushButton", make<VYRDlgPushButton>},
    {"CheckButton", make<VYRDlgCheckButton>},
    {"RadioButton", make<VYRDlgRadioButton>},
    {"Lock", make<VYRDlgLock>},
    {"Progress", make<VYRDlgProgress>},
    {"ScrollBar", make<VYRDlgScrollBar>},
    {"Slider", make<VYRDlgSlider>},
    {"Spinner", make<VYRDlgSpinner>},
    {"DoubleSpinner", make<VYRDlgSpinner, VYRDlgSpinnerDoublePrecision | VYRDlgSpinnerEditable>},
    {"Editor", make<VYRDlgEditor>},
    {"DoubleEditor", make<VYRDlgEditor, VYRDlgEditorDouble>},
    {"MultiLineEditor", make<VYRDlgEditor, VYRDlgEditorMultiLine>},
    {"Combo", make<VYRDlgCombo, VYRDlgComboKeyboardEntry>},
    {"DoubleCombo", make<VYRDlgCombo, VYRDlgComboDropDown | VYRDlgComboKeyboardEntry | VYRDlgComboDouble>},
    {"OptionCombo", make<VYRDlgCombo, VYRDlgComboOptionStyle>},
    {"ColourCombo", make<VYRDlgCombo, VYRDlgCmbColor>},
    {"BitmapCombo", make<VYRDlgCombo, VYRDlgCmbBitmap>},
    {"SelectorList", make<VYRDlgSelectorList, VYRDlgMultiSelection>},
    {"MultiList", make<VYRDlgMultiList, VYRDlgAutoSort>},
    {"WindowedList", make<VYRDlgMultiList, VYRDlgWindowedDisplay | VYRDlgMultiSelection>},
    {"Tree", make<VYRDlgTree>},
    {"Smart", make<VYRDlgSmart>},
    {"Motif", make<VYRDlgMotif>},
    {"Frame", make<VYRDlgFrame>},
    {"Container", make<VYRDlgContainer>},
    {"Splitter", make<VYRDlgSplitter>},
    {"TabContainer", make<VYRDlgTabContainer>},
    {"Decorator", make<VYRDlgDecorator>},
    {"IconBox", make<VYRDlgIconBox>},
    {"ContextualMenu", makeContextualMenu<0>},
    {"DynamicMenu", makeContextualMenu<VYRDlgDynamicMenu>},
    {"BarMenu", make<VYRDlgBarMenu, 0, hostDocument>},
    {"ToolBar", make<VYRDlgToolBar, 0, hostDocument>},
    {"FloatingToolBar", make<VYRDlgToolBar, VYRDlgDockFloating, hostDocument>},
    {"DockableFrame", make<VYRDlgToolBar, VYRDlgDockRight | VYRDlgDockableFrame, hostDocument>},
    {"StatusBar", make<VYRDlgStatusBar, 0, hostDocument>},
    {"MDIChild", make<VYRDlgDialog, VYRDlgMDIChild, hostDocument>},
    {"Dialog", make<VYRDlgDialog, 0, application>},
    {"Notify", make<VYRDlgNotify, VYRDlgNfyYesNoCancel, application>},
    {"File", make<VYRDlgFile, 0, application>},
    {"MultipleFile", make<VYRDlgFile, VYRDlgFileMultipleSelection, application>},
    {"Document", make<VYRDlgDocument, 0, application>},
    {"Workbench", makeWorkbench},
};

} // namespace

// Stands outside the unnamed namespace because the header offers it to other code too; the table
// above uses it through that declaration.
VYRDialog* makeWorkbench(const char* name)
{
    auto* document = add<VYRDlgDocument>(application(), name, VYRDlgMDIDocument);
    fill(*add<VYRDlgBarMenu>(document, "menus"));
    fill(*add<VYRDlgToolBar>(document, "tools"));
    add<VYRDlgStatusBar>(document, "status");
    // The caller gets only the document to show, so the child is made visible here.
    add<VYRDlgDialog>(document, "child", VYRDlgMDIChild)->SetVisibility(VYRDlgShow);
    return document;
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const Specimen> specimens()
{
    return table;
}

} // namespace soak
