#include "application/Program.h"

#include "VYRRecord.h"
#include "VYRSettingRepository.h"
#include "core/l_VYRDlgRsc.h"
#include "core/l_VYRDlgStatic.h"
#include "core/l_VYRDlgXResources.h"
#include "help/HelpShell.h"

#include <array>

namespace {

class Look : public Program {
protected:
    void SetUp() override
    {
        setenv("VYRMsgCatalogPath", (rig::scratchFolder() + "/a:" + rig::scratchFolder() + "/b").c_str(), 1);
    }

    /// Starts the application in a process of its own, and makes the checks there.
    void inRun(const rig::Environment& environment, const std::function<void()>& checks)
    {
        const auto body = [&] {
            start();
            checks();
        };
        const rig::Outcome outcome = inNewProcess(body, environment);
        EXPECT_EQ(outcome.status, 0) << testing::PrintToString(environment) << outcome.output;
    }

    static rig::Colour backgroundOf(VYRDlgDialog& dialog) { return rig::Picture(dialog).at(3, 3); }
};

TEST_F(Look, WithNothingSetItIsGreyWithSmoothTextAndEnglishLabels)
{
    start();
    VYRDlgDialog& dialog = showDialog("Panel");
    EXPECT_EQ(backgroundOf(dialog), 0xa4a4a4u);
    EXPECT_GT(rig::Picture(rig::findLabelled(dialog, "Cancel")).distinctColours(), 20);
    EXPECT_EQ(Static->dialogLabels.reset, "Reset");
    EXPECT_EQ(Static->fileLabels.directoryCaption, "Directories");
    EXPECT_EQ(Static->windowMenuLabels.minimize.mnemonic, 'n');
    EXPECT_EQ(VYRDialogShortHelpBackground, 0xffffe1u);
    EXPECT_EQ(VYRDialogShortHelpOvlBackground, 0xffffe1u) << "a tooltip shares the colormap";
    // Motif asks for the colour of the text on every draw; the toolkit's read-only colormap answers from memory.
    XColor text{GlobalXResources.documentForeground, 0, 0, 0, 0, 0};
    XQueryColor(VYRDialogDisplay, letter->GetColormap(), &text);
    const unsigned long request = NextRequest(VYRDialogDisplay);
    XQueryColor(VYRDialogDisplay, letter->GetColormap(), &text);
    EXPECT_EQ(NextRequest(VYRDialogDisplay), request);
    EXPECT_GT(l_VYRDlgRsc::ToolBarHandleThickness, 0);
    EXPECT_GT(l_VYRDialog::m_dwCharacterWidth, 5);
    EXPECT_EQ(l_VYRDialog::MaxSizeOfChar(), BSize{});
    rig::screenshot("default-look");
}

TEST_F(Look, AnEightBitScreenGetsItsDefaultVisualAndReadableText)
{
    desktopOptions.depth = 8;
    start();
    VYRDlgDialog& dialog = showDialog("Panel");
    EXPECT_EQ(letter->GetVisual(0), DefaultVisual(VYRDialogDisplay, 0));
    EXPECT_EQ(letter->GetVisual(1), nullptr);
    XColor tooltip{VYRDialogShortHelpOvlBackground, 0, 0, 0, 0, 0};
    XQueryColor(VYRDialogDisplay, VYRDialogShortHelpOvlColormap, &tooltip);
    EXPECT_EQ((std::array{tooltip.red >> 8, tooltip.green >> 8, tooltip.blue >> 8}), (std::array{0xff, 0xff, 0xe1}));
    user.activate(dialog);
    const rig::Area button = rig::areaOf(rig::findLabelled(dialog, "Cancel"));
    const int ink = rig::Picture(button).count(0x000000);
    EXPECT_GT(ink, 30);
    EXPECT_LT(ink, button.width * button.height / 5);
    rig::screenshot("eight-bit");
}

TEST_F(Look, TheLanguagesCatalogsChangeOnlyWhatTheyName)
{
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    rig::writeFile("a/Dialog.rsc.json", R"({"VYRDlgDocument.Background": "red"})");
    rig::writeFile("b/French/Dialog.rsc.json", R"({"VYRDlgDocument.Background": "#c0d0e0"})");
    rig::writeFile("a/French/Dialog.msg.json",
                   R"({"VYRDlgDialog.OKButton": "Terminé", "VYRDlgDialog.CancelButton": "Annuler {1}"})");
    start();
    VYRDlgDialog& dialog = showDialog("Panel");

    EXPECT_TRUE(Letter::IsFrench);
    EXPECT_EQ(backgroundOf(dialog), 0xc0d0e0u);
    ASSERT_NE(rig::findLabelled(dialog, "Terminé"), nullptr);
    EXPECT_GT(rig::Picture(rig::findLabelled(dialog, "Terminé")).distinctColours(), 20) << "the font is lost";
    EXPECT_NE(rig::findLabelled(dialog, "Cancel"), nullptr);
    rig::screenshot("french");
}

TEST_F(Look, JapaneseGetsAFontSetAndACharacterCell)
{
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    rig::writeFile("a/Dialog.msg.json", R"({"VYRDlgDialog.CancelButton": "キャンセル"})");
    start();
    VYRDlgDialog& dialog = showDialog("Panel");
    EXPECT_GT(rig::Picture(rig::findLabelled(dialog, "キャンセル")).count(0x000000), 60);
    EXPECT_GT(l_VYRDialog::MaxSizeOfChar().width, 0);
    rig::screenshot("japanese");
}

TEST_F(Look, BuiltInDefaultsAnswerWithoutACatalogAndABadColourChangesNothing)
{
    rig::writeFile("a/Dialog.rsc.json", R"({"VYRDlgEditor.Background": "no such colour"})");
    start();
    EXPECT_EQ(GlobalXResources.editorBackground, 0u);

    VYRString value = "unchanged";
    EXPECT_FALSE(l_VYRDlgXResources::getRSCResourceValue("VYRDlgDocument.BkgReadOnly", value));
    EXPECT_FALSE(l_VYRDlgXResources::getRSCResourceValue("VYRDlgDocument", value));
    EXPECT_EQ(value, "unchanged");
    VYRUnicodeString text;
    EXPECT_TRUE(l_VYRDlgXResources::getNLSResourceValue("VYRDlgFile.FileNoPreview", text));
    EXPECT_EQ(text, "No preview available.");
}

TEST_F(Look, TheLookLevelChoosesAmongTheConstants)
{
    rig::writeFile("a/Dialog2.rsc.json", R"({
        "ToolBarHandle.thickness": 1, "ToolBarHandle.thickness.Y5": 5, "ToolBarHandle.thickness.Y6": 6,
        "BorderColor.color.R": 257, "BorderColor.color.B": 2, "BorderColor.color.Y6.G": 3,
        "StatusBar.leftoffset": "wide"})");
    const auto expect = [](int thickness, unsigned border, bool immersive) {
        return [=] {
            EXPECT_EQ(l_VYRDlgRsc::ToolBarHandleThickness, thickness);
            EXPECT_EQ(l_VYRDlgRsc::BorderColor, border);
            EXPECT_EQ(l_VYRDlgRsc::GetInt("StatusBar.leftoffset", 9), 9);
            EXPECT_EQ(Letter::sImmersiveUI, immersive);
            EXPECT_EQ(theApplication()->GetUIClass(), 1);
        };
    };
    const rig::Environment::value_type development{"VYR_DEVELOPMENT_STAGE", "1"};
    inRun({{"DIALOGLOOK", "Y6"}}, expect(5, 0x020001, false));
    inRun({development, {"DIALOGLOOK", "Y4"}}, expect(1, 0x020001, false));
    inRun({development, {"DIALOGLOOK", "Y6"}}, expect(6, 0x000300, true));
    inRun({development, {"DIALOGLOOK", "Y6"}, {"VYRDLGY6TEST", "1"}}, expect(6, 0x000300, false));
}

TEST_F(Look, AReplayTakesTheLookOfItsCapture)
{
    const std::string current = rig::scratchFolder() + "/current", old = rig::scratchFolder() + "/old";
    inRun({{"VYR_CAPTURE", current}}, [] { EXPECT_EQ(l_VYRDialog::GetIADRecordLevel(), 25); });
    // A record without levels, as an old program wrote it.
    rig::Process([&] { VYRRecord::GetMain()->StartCapture(old.c_str()); }).wait();

    inRun({{"VYR_REPLAY", current}}, [] { EXPECT_TRUE(Letter::LookY5); });
    inRun({{"VYR_REPLAY", old}}, [] { EXPECT_FALSE(Letter::LookY5); });
    inRun({{"VYR_REPLAY", old}, {"Y4LOOKLEVEL2", "1"}}, [] { EXPECT_TRUE(Letter::LookY5); });

    for (const auto& [file, advanced] : {std::pair{current, true}, {old, false}}) {
        const auto ask = [&] {
            VYRRecord::GetMain()->StartReplay(file.c_str());
            EXPECT_EQ(l_VYRDialog::AdvancedToolBarPositioning(), advanced);
        };
        EXPECT_EQ(rig::Process(ask).wait().status, 0) << file;
    }
}

TEST_F(Look, SettingsGiveTheIconSizeAndTheToolBarLock)
{
    const VYRString small = "small", locked = "true";
    VYRSettingRepository::GetRepository("FrameGeneral")->WriteSetting("IconSize", &small);
    VYRSettingRepository::GetRepository("FrameGeneral")->WriteSetting("ToolBarsAreLocked", &locked);
    Letter::EditStack = "memory";
    start();
    EXPECT_EQ(Letter::IconSize, "small");
    EXPECT_TRUE(Letter::sToolBarsAreLocked);
    EXPECT_EQ(Letter::DialogEditStack, nullptr);
}

TEST_F(Look, PopUpsTakeTheRootVisualWhenItIsAnOverlay)
{
    EXPECT_EQ(l_VYRDialog::GetOvlVisual(), nullptr);
    const auto expectOverlay = [](bool taken) {
        return [=] {
            Display* display = VYRDialogDisplay;
            const Colormap expected = taken ? DefaultColormap(display, 0) : theApplication()->GetColormap();
            EXPECT_EQ(l_VYRDialog::GetOvlColormap(), expected);
            EXPECT_EQ(l_VYRDialog::GetOvlDepth(), 24);
            EXPECT_EQ(GlobalXResources.overlayDocumentBackground, 0xa4a4a4u);
        };
    };
    const auto announce = [](long layer) {
        Display* display = XOpenDisplay(nullptr);
        const Atom property = XInternAtom(display, "SERVER_OVERLAY_VISUALS", False);
        const long entries[] = {0x7777, 0, 0, 1, long(XVisualIDFromVisual(DefaultVisual(display, 0))), 0, 0, layer};
        XChangeProperty(display, DefaultRootWindow(display), property, property, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(entries), std::size(entries));
        XCloseDisplay(display);
    };
    startDesktop();
    announce(0);
    inRun({}, expectOverlay(false));
    announce(1);
    inRun({}, expectOverlay(true));
    inRun({{"SUN_NO_OVL", "1"}}, expectOverlay(false));
}

} // namespace
