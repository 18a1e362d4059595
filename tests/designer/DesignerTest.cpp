/*
 * Turns property trees, as a dialog designer would supply them, into live dialog objects and
 * checks the outcome. The fixture places each preview in a row of its own, and a listening node
 * records which properties are read and in what order. Further tests compare style bits, catalog
 * texts, number formats and converter values with fixed expectations. The last ones run a tool on
 * the shared library to see which symbols it exports.
 */
#include "rig/DialogTest.h"

#include "designer/Kinds.h"
#include "gallery/WeldDesign.h"
#include "rig/Bitmaps.h"

#include "controls/buttons/l_VYRDlgPushButton.h"

#include <cstdio>
#include <set>
#include <typeinfo>

using namespace rig;
using Node = gallery::PropertyTree;

namespace {

struct Designer : DialogTest {
    // Each preview takes the next row, so several can stand in one dialog. The cast is not checked
    // at run time: the caller must name the class that fits the node's kind.
    template <class Object = VYRDialog>
    Object& preview(Node node)
    {
        auto& object = *static_cast<Object*>(std::move(node).at(row++, 0).preview(&dialog()));
        settle();
        return object;
    }

    // Walks the tree depth first and skips empty child slots. Names should be unique, since a
    // later object replaces an earlier one of the same name.
    static void collect(VYRDialog& object, std::map<std::string, VYRDialog*>& byName)
    {
        byName[object.GetName().str()] = &object;
        for (int i = 0; i < object.GetChildCount(); ++i)
            if (VYRDialog* child = object.GetChildFromChildNumber(i))
                collect(*child, byName);
    }

    int row = 0;
};

struct Listening : Node {
    using Node::Node;
    // The comma operator notes the path first and then returns the text of the base, so the
    // recording does not alter the answer.
    std::string textAt(const std::string& path) override { return asked += path + " ", Node::textAt(path); }
    std::string asked;
};

} // namespace

TEST_F(Designer, ADialogOfAllNineteenKindsShowsAndTakesInput)
{
    VYRDialog& weld = *gallery::weldDesign().preview(&dialog());
    settle();
    screenshot("weld");
    std::map<std::string, VYRDialog*> named;
    collect(weld, named);
    std::set<std::string> classes;
    for (const auto& [name, object] : named)
        classes.insert(object->IsA());
    // These two classes turn up in the tree but do not count among the nineteen kinds.
    classes.erase("VYRDlgContextualMenu");
    classes.erase("VYRDlgToolBar");
    EXPECT_EQ(classes.size(), 19u) << testing::PrintToString(classes);

    user.click(named["Estimate"]);
    EXPECT_EQ(sentBy(*named["Estimate"]), Names{"PushBActivate"});
    user.click(named["Butt"]);
    // The two radio buttons exclude each other, so a click on one must clear the other.
    EXPECT_EQ(static_cast<VYRDlgRadioButton*>(named["Fillet"])->GetState(), VYRDlgUnchecked);
    auto& throat = *static_cast<VYRDlgEditor*>(named["throat"]);
    EXPECT_DOUBLE_EQ(throat.GetValue(), 0.005);
    user.click(throat);
    user.key("End");
    // Starting at the end of the text, ten backspaces empty the field, and the tab leaves it so
    // that the new text is taken as the value.
    user.type(std::string(10, '\b') + "2\t");
    EXPECT_GT(throat.GetValue(), 0);
    EXPECT_NE(throat.GetValue(), 0.005);

    const Area editor = areaOf(throat), label = areaOf(named["Throat"]), spinner = areaOf(named["passes"]);
    // The window grows by 100 pixels, and the editor alone must take up all of them while its
    // neighbours keep their places.
    user.resizeWindow(weld, 100, 0);
    EXPECT_EQ(areaOf(throat).width, editor.width + 100);
    EXPECT_EQ(areaOf(named["Throat"]), label);
    EXPECT_EQ(areaOf(named["passes"]), spinner);

    // The widgets looked for below lie on this page, so it must be selected before they can be
    // seen.
    static_cast<VYRDlgTabContainer*>(named["pages"])->SetSelectedPage(1, 0);
    settle();
    screenshot("weld-inspection");
    for (const char* name : {"methods", "findings", "station", "No defects so far"})
        EXPECT_TRUE(isShown(named[name])) << name;
}

TEST_F(Designer, OnlyExactTextsReachTheStyle)
{
    // The mask picks out the style bits that a case is about. In the first one "TRUE" is not the
    // exact text "true", so 0x1000 stays clear and 0xC01 is left. In the third, "False" does not
    // count as "false", so the direction falls back to 0x40000.
    const struct {
        Node node;
        unsigned long mask, expected;
    } cases[] = {
        {Node(
             "Dialog", "d",
             {{"UseOKButton", "true"}, {"UseCancelButton", "true"}, {"UseHelpButton", "TRUE"}, {"LayoutType", "Grid"}}),
         0x1C01, 0xC01},
        {Node("Separator", "s", {{"Direction", "Vertical"}}), 0xC0000, 0x80000},
        {Node("Separator", "t", {{"Direction", "Vertical"}, {"Direction/IsDefault", "False"}}), 0xC0000, 0x40000},
        {Node("Combo", "c", {{"ComboType", "OptionStyle"}, {"ComboType/IsDefault", "true"}}), 0x200000, 0x200000},
        {Node("Label", "l", {{"Justification", "Center"}, {"Framed", "true"}}), 0x3C0000, 0x280000},
    };
    for (const auto& [node, mask, expected] : cases) {
        const VYRDialog& object = preview(node);
        EXPECT_EQ(object.GetStyle() & mask, expected) << object.GetName();
    }

    const int children = dialog().GetChildCount();
    // Without a node there is nothing to build: the result is null and the dialog gains no child.
    EXPECT_EQ(KWxDevSimulateVYRDlgLabelInst(nullptr, &dialog()), nullptr);
    EXPECT_EQ(dialog().GetChildCount(), children);
}

TEST_F(Designer, ReadsInThePromisedOrder)
{
    // Few properties are set, so the record shows what is read regardless. Title is not set and
    // stops at "Title/IsDefault", while MinRange is read along with MaxRange although only the
    // latter is given.
    Listening slider("Slider", "s", {{"IconSelected", "x"}, {"UseDecimalPrecision", "true"}, {"MaxRange", "4"}});
    slider.preview(&dialog());
    EXPECT_EQ(
        slider.asked,
        "Direction/IsDefault HideValue Name /HandleResources Title/IsDefault Help/IsDefault ShortHelp/IsDefault "
        "LongHelp/IsDefault Accelerator/IsDefault IconNormal/IsDefault IconSelected/IsDefault IconNormal IconSelected "
        "IconFocussed /HandleResources Enabled/IsDefault Visible/IsDefault GridLayoutConstraint Magnitude/IsDefault "
        "Precision/IsDefault UseDecimalPrecision/IsDefault Precision UseDecimalPrecision Unit/IsDefault "
        "Value/IsDefault "
        "DecimalPoint/IsDefault MinRange/IsDefault MaxRange/IsDefault MinRange MaxRange StepCount ");

    Listening iconBox("IconBox", "i");
    iconBox.preview(&dialog());
    // find returns npos when the text is absent, so an icon box must not ask for a magnitude at
    // all.
    EXPECT_EQ(iconBox.asked.find("Magnitude"), std::string::npos);
}

TEST_F(Designer, TakesTextsAndIconsFromCatalogs)
{
    installIcon("red", 0xFF0000);
    // The key is the widget path followed by the property, so "Main.Go." and "Title" give
    // "Main.Go.Title".
    writeFile("catalogs/Weld.msg.json", R"({"Main.Go.Title": "Démarrer", "Main.Go.ShortHelp": "Starts"})");
    writeFile("catalogs/Weld.rsc.json", R"({"Main.Go.Icon": "red"})");
    // Set before the preview is made, because the catalogs are looked up while the button is being
    // built.
    setenv("VYRMsgCatalogPath", (scratchFolder() + "/catalogs").c_str(), 1);

    auto& button = preview(Node("PushButton", "go",
                                {{"/HandleResources", "true"},
                                 {"MsgCatalog", "Weld"},
                                 {"WidgetPath", "Main.Go."},
                                 {"Title", "ignored"},
                                 {"UseIconAndText", "true"}}));
    // The catalog wins over the title written in the node.
    EXPECT_EQ(textOf(button), "Démarrer");
    EXPECT_EQ(button.GetShortHelp(), "Starts");
    EXPECT_EQ(Picture(button).count(0xFF0000), 144);
}

TEST_F(Designer, ASpinnerStepsInItsRangeAndRefusesAHostileFormat)
{
    Node::Properties properties{{"SpinnerType", "Default"}, {"Editable", "true"}, {"MinRange", "1"},
                                {"MaxRange", "3"},          {"StepCount", "2"},   {"Text", "2"},
                                {"Format", "%.0f runs"}};
    auto& spinner = preview<VYRDlgSpinner>(Node("Spinner", "runs", properties));
    EXPECT_EQ(spinner.GetCurrentText(), "2 runs");
    // From 2 the spinner can go up to 3. The second click must not carry it past the range.
    for (int i = 0; i < 2; ++i)
        user.click(find(dialog(), "runsUp"));
    EXPECT_EQ(spinner.GetCurrentValue(), 3);

    properties.erase("Format");
    // The text without any format is the yardstick: a refused format must give exactly the same.
    const VYRUnicodeString plain = preview<VYRDlgSpinner>(Node("Spinner", "plain", properties)).GetCurrentText();
    // The spinner has a single number to print. These formats ask for a pointer, a second number,
    // a separate width argument or an enormous width.
    for (const char* hostile : {"%s%n", "%f%f", "%*f", "%999999999f"}) {
        properties["Format"] = hostile;
        EXPECT_EQ(preview<VYRDlgSpinner>(Node("Spinner", "hostile", properties)).GetCurrentText(), plain) << hostile;
    }

    auto& stepped =
        preview<VYRDlgSpinner>(Node("Spinner", "own", {{"SpinnerType", "UserIncrement"}, {"UseButtonUp", "false"}}));
    // Only the upper button was switched off, so the lower one must keep its default.
    EXPECT_EQ(stepped.GetButtonUpSensitivity(), VYRDlgDisable);
    EXPECT_EQ(stepped.GetButtonDownSensitivity(), VYRDlgEnable);
}

TEST(DesignerConverters, AreFoundByNameAndMatchWholeTextsExactly)
{
    // Case matters: "NewtonPerMeter" gives 55 and "NewtonperMeter" gives 101. A text that is not
    // known gives 0, as "True" and "ArcMinute" do, but so does "None", so 0 alone does not tell
    // the two apart. The spelling "Herz" is the one that is matched.
    const struct {
        const char *type, *text;
        unsigned long value;
    } cases[] = {
        {"DLGChecked", "false", 0x80000},
        {"DLGChecked", "True", 0},
        {"DLGComboType", "DropDown", 0x40000},
        {"DLGDialogButton", "CloseButton", 0x800000},
        {"DLGDialogDecoration", "NoTitleBar", 0x8000},
        {"DLGDirectionHV", "Vertical", 0x80000},
        {"DLGEditorType", "Alphanumerical", 0x2000000},
        {"DLGEnabled", "false", 16},
        {"DLGJustification", "Left", 0x100000},
        {"DLGLayoutType", "Grid", 1},
        {"DLGPaletteType", "Bitmap", 0x1000000},
        {"DLGSpinnerType", "UserIncrement", 0x80000},
        {"DLGTabAttachmentType", "Center", 5},
        {"DLGTabAttachmentType", "CenterRelative", 6},
        {"DLGVisible", "false", 4},
        {"VYRDlgMagnitude", "SurfacicMass", 38},
        {"VYRDlgMagnitude", "None", 0},
        {"VYRDlgUnit", "NewtonPerMeter", 55},
        {"VYRDlgUnit", "NewtonperMeter", 101},
        {"VYRDlgUnit", "Herz", 131},
        {"VYRDlgUnit", "ArcMinute", 0},
    };
    for (const auto& [type, text, value] : cases)
        EXPECT_EQ(Node("", "", {{"property", text}}).GetEnum("property", type), value) << type << " " << text;
}

// The names, out of those given, that the shared library does not export, as a tool that loads it sees them.
static std::string unexported(const std::vector<std::string>& names)
{
    // The names go into a shell command unquoted, so they must be plain identifiers.
    std::string command = FIND_EXPORTED " " TOOLKIT_LIBRARY;
    for (const std::string& name : names)
        command += " " + name;
    FILE* output = popen(command.c_str(), "r");
    std::string missing;
    char line[256];
    // fgets reads at most 255 characters at a time, and joining the pieces restores longer lines.
    while (output && fgets(line, sizeof line, output))
        missing += line;
    // pclose also waits for the tool and yields its exit status. If popen failed, the test on
    // output keeps pclose from getting a null pointer.
    EXPECT_TRUE(output && pclose(output) == 0) << command;
    return missing;
}

TEST(DesignerEntryPoints, AllFiftyThreeAreFoundByTheirPlainNames)
{
    const char* kinds[] = {"CheckButton", "Combo",     "Container",    "Dialog",    "Editor",
                           "Frame",       "IconBox",   "Label",        "MultiList", "PushButton",
                           "RadioButton", "ScrollBar", "SelectorList", "Separator", "Slider",
                           "Spinner",     "Splitter",  "TabContainer", "TabPage"};
    const char* types[] = {"DLGChecked",     "DLGComboType",    "DLGDialogButton", "DLGDialogDecoration",
                           "DLGDirectionHV", "DLGEditorType",   "DLGEnabled",      "DLGJustification",
                           "DLGLayoutType",  "DLGPaletteType",  "DLGSpinnerType",  "DLGTabAttachmentType",
                           "DLGVisible",     "VYRDlgMagnitude", "VYRDlgUnit"};
    // Two functions for each of 19 kinds and one for each of 15 types make 38 + 15 = 53.
    std::vector<std::string> names;
    for (const std::string kind : kinds)
        for (const char* family : {"Inst", "Build"})
            names.push_back("KWxDevSimulateVYRDlg" + kind + family);
    for (const std::string type : types)
        names.push_back("KWxDevGet" + type + "Value");
    // Checks the list itself first, since a name missing from it would go unnoticed below.
    ASSERT_EQ(names.size(), 53u);
    EXPECT_EQ(unexported(names), "");
}

TEST(DesignerEntryPoints, TheLibraryExportsWhatItsHeadersDeclareAndHidesTheLetters)
{
    // Under the Itanium C++ ABI, "_ZTI" and the mangled class name form the symbol of the type
    // information, here "_ZTI16VYRDlgPushButton".
    const std::string publicClass = std::string("_ZTI") + typeid(VYRDlgPushButton).name();
    const std::string letter = std::string("_ZTI") + typeid(l_VYRDlgPushButton).name();
    // Only the letter may be reported as missing. The Xt functions in the list must be found
    // through the library too.
    EXPECT_EQ(unexported({publicClass, "XtPopup", "XtTranslateCoords", "VYRThrMsgCreatel_VYRDlgThrMessage", letter}),
              letter + "\n");
}
