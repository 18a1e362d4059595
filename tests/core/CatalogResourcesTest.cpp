/*
 * Checks how texts, accelerators, mnemonics and icons from JSON catalogs reach dialog objects, and
 * when they override values set in code. The files are written to the scratch folder first, then
 * an object gets a catalog and a key prefix, and its descendants look up keys built from their
 * resource IDs. Found values block the matching setters, while a key that is not found leaves the
 * value alone. Lookup order, parameters and very long keys are covered too.
 */
#include "core/CoreTest.h"

#include "VYRMsgCatalog.h"

namespace {

class CatalogResources : public CoreTest {
protected:
    // The catalogs are searched along this variable, so it must point to the scratch folder before
    // a test loads one.
    CatalogResources() { setenv("VYRMsgCatalogPath", scratchFolder().c_str(), 1); }
};

TEST_F(CatalogResources, ShowOnScreenAndBlockTheSetters)
{
    writeFile("Panel.msg.json", R"({"Opt.Title": "Options", "Opt.Main.Apply.Title": "Übernehmen",
        "Opt.ShortHelp": "Not for windows", "Opt.Main.Apply.ShortHelp": "Tip", "Opt.Main.Free.Title": "Never read"})");
    writeFile("Panel.rsc.json", R"({"Opt.Main.Apply.Accelerator": "ctrl + shift + f5"})");
    VYRDlgDialog* dialog = newDialog();
    dialog->AddResourcePath("Panel", "Opt");
    auto* frame = new VYRDlgFrame(dialog, "frame");
    // The ID takes the place of the name "frame" in keys. The button has no ID and uses its name,
    // which gives "Opt.Main.Apply.Title" for its title.
    frame->SetResourceID("Main");
    auto* button = new VYRDlgPushButton(frame, "Apply");
    auto* free = new VYRDlgPushButton(frame, "Free", VYRDlgNoCatalogResources);
    for (VYRDlgPushButton* each : {button, free}) {
        each->SetTitle("From code");
        each->SetShortHelp("From code");
        each->SetHelp("From code");
        each->SetAcceleratorString("F6");
    }
    show(*dialog);
    screenshot("core-catalog");

    EXPECT_EQ(dialog->GetTitle(), "Options");
    // A window does not take its short help from the catalog, even though the key "Opt.ShortHelp"
    // exists.
    EXPECT_EQ(dialog->GetShortHelp(), "");
    EXPECT_EQ(frame->GetTitle(), "frame");
    EXPECT_EQ(textOf(button), "Übernehmen");
    EXPECT_EQ(button->GetShortHelp(), "Tip");
    // The catalog has no Help key for this button, so this setter stays open while its title and
    // short help are blocked.
    EXPECT_EQ(button->GetHelp(), "From code");
    EXPECT_EQ(textOf(free), "From code");
    EXPECT_EQ(button->GetAcceleratorString(), "Ctrl+Shift+F5");
    user.key("Ctrl+Shift+F5");
    user.key("F6");
    // One activation each proves that the catalog's accelerator replaced F6 on the first button,
    // while the button without catalog resources kept it.
    EXPECT_EQ(sentBy(*button), Names{"PushBActivate"});
    EXPECT_EQ(sentBy(*free), Names{"PushBActivate"});

    // A reload that no longer finds the key frees the setter.
    frame->SetResourceID("Renamed");
    dialog->AddResourcePath("Missing", "Opt");
    // The missing key does not clear the title; the old text stays until a setter replaces it.
    EXPECT_EQ(button->GetTitle(), "Übernehmen");
    button->SetTitle("Now");
    EXPECT_EQ(button->GetTitle(), "Now");
}

TEST_F(CatalogResources, TheOutermostOwnerAndTheFirstDeclarationWin)
{
    writeFile("First.msg.json", R"({"P.in.A": "first"})");
    writeFile("Second.msg.json", R"({"P.in.A": "second", "P.in.B": "second"})");
    writeFile("Named.msg.json", R"({"in.B": "named", "in.C": "named", "in.Count": "{1} files"})");
    writeFile("Inner.msg.json", R"({"Q.C": "inner", "Q.D": "inner"})");
    VYRDlgDialog* dialog = newDialog();
    auto* outer = new Probe(dialog, "out");
    auto* inner = new Probe(outer, "in");
    inner->AddResourcePath("Inner", "Q");
    // A catalog that does not exist is passed over, and the search goes on with the next name.
    outer->catalogNames = {"Missing", "Named"};
    outer->AddResourcePath("First", "P");
    VYRMsgCatalog second;
    second.LoadMsgCatalog("Second");
    outer->AddResourcePath(second, "P");
    // After the move, the expected values still come from the outer object's catalogs, so the
    // lookup does not depend on the new father.
    ASSERT_EQ(inner->Reparent(dialog), 1);

    // A is in two added paths and the first one wins. C is in both the outer object's named
    // catalog and the inner object's own path, and the outer one wins; D is only in the inner one.
    // Count needs a parameter, so without one it is treated as not found.
    const std::pair<const char*, const char*> cases[] = {{"A", "first"}, {"B", "second"}, {"C", "named"},
                                                         {"D", "inner"}, {"E", "kept"},   {"Count", "kept"}};
    for (const auto& [key, expected] : cases) {
        VYRUnicodeString value = "kept";
        EXPECT_EQ(inner->GetResourceValueFromKey(key, value) != 0, expected != std::string("kept")) << key;
        EXPECT_EQ(value, expected);
    }
    VYRUnicodeString value, parameter = "3";
    inner->GetResourceValueFromKey("Count", value, &parameter);
    EXPECT_EQ(value, "3 files");
}

TEST_F(CatalogResources, GiveIconsAndMnemonicsUnderKeysOfAnyLength)
{
    // An ID of 3000 characters shows that keys are neither cut off nor limited to a fixed size.
    const std::string id(3000, 'k');
    writeFile("Menu.msg.json", R"({")" + id + R"(.Mnemonic": "Open"})");
    writeFile("Menu.rsc.json", R"({")" + id + R"(.Icon": "open", ")" + id + R"(.IconSel": "down",
        "bare.IconSel": "never read"})");
    auto* owner = new Probe(newDialog(), "owner");
    owner->catalogNames = {"Menu"};
    auto* item = new Probe(owner, id, 0, {Kind::MenuItem});
    auto* bare = new Probe(owner, "bare", 0, {Kind::MenuItem});

    item->SetMnemonic('x');
    item->SetIconName("code");
    // The mnemonic is the first letter of the catalog's "Open", and it prevails over the 'x' set
    // in code.
    EXPECT_EQ(item->GetMnemonic(), 'O');
    EXPECT_EQ(item->inside()->iconNames().normal, "open");
    EXPECT_EQ(item->inside()->iconNames().selected, "down");
    bare->GetTitle();
    // A selected icon without a normal one in the catalog is ignored, so the name stays empty.
    EXPECT_EQ(bare->inside()->iconNames().selected, "");
}

} // namespace
