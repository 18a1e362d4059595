#include "application/Program.h"

#include "VYRDlgAbendInfo.h"
#include "VYRDlgServices.h"
#include "VYRDlgSpeechControl.h"
#include "core/l_VYRDlgStatic.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using Services = Program;

int widthOf(const VYRUnicodeString& text)
{
    int height = -1, width = -1;
    VYRDlgSizeOfText(text, &height, &width);
    return width;
}

TEST_F(Services, NotificationsAreFoundByTheNamesThatRecordsHold)
{
    EXPECT_EQ(sharedNotification<VYRDlgDropNotification>(), nullptr);
    l_VYRDlgStatic block;
    VYRNotification* drop = block.notificationNamed("VYRDlgDropNotification");
    EXPECT_EQ(drop, block.notification<VYRDlgDropNotification>());
    EXPECT_EQ(drop->IsA(), VYRDlgDropNotification::ClassName());
    EXPECT_EQ(drop->GetMetaObject()->parent, VYRNotification::MetaObject());
    EXPECT_EQ(block.notificationNamed("VYRDlgDrop"), nullptr);
    EXPECT_EQ(block.notificationNamed(VYRDialogBoxCheckerNotification::ClassName()), nullptr);
}

TEST_F(Services, TheCrashReportKeepsTheLastEvents)
{
    const auto reportOf = [](const char* limit, int events) {
        setenv("VYR_ABEND_DIALOG_INFO_NB", limit, 1);
        VYRDlgAbendInfo section;
        section.SetDialog("a", nullptr, "c", "d");
        EXPECT_EQ(section.Dump(), nullptr);
        for (int i = 0; i < events; ++i)
            section.SetDialog("a", std::to_string(i).c_str(), "c", "d");
        EXPECT_THAT(VYRAbendInfo::BuildReport().str(), HasSubstr("DIALOG INFORMATIONS"));
        return std::string(section.Dump());
    };
    EXPECT_THAT(reportOf("10", 31), StartsWith("Dialog[ 0]=1, Type=c, In=d, At=a\n"));
    EXPECT_THAT(reportOf("10", 31), EndsWith("Dialog[29]=30, Type=c, In=d, At=a\n"));
    EXPECT_THAT(reportOf("200", 101),
                EndsWith("Dialog[99]=99, Type=c, In=d, At=a\nDialog[--]=100, Type=c, In=d, At=a\n"));
}

TEST_F(Services, MessagesBreakAtTheCharacterThatReachesTheWidth)
{
    EXPECT_EQ(widthOf("before start-up"), -1);
    EXPECT_EQ(VYRDlgBeep(), VYRDlgFailure);
    start();
    EXPECT_EQ(VYRDlgBeep(), VYRDlgSuccess);
    EXPECT_EQ(widthOf(""), -1);

    const int three = widthOf("ééé");
    const std::tuple<const char*, int, const char*> cases[] = {
        {"éé\né\n", three, "éé\né\n"},
        {"ééééééé", three, "ééé\nééé\né"},
        {"é\néééé\n", three, "é\nééé\né"},
        {"éééé", three + 1, "éééé"},
        {"😀😀", 1, "😀\n😀"},
        {"éééé", 0, "éééé"},
    };
    for (const auto& [text, width, expected] : cases) {
        VYRUnicodeString message = text;
        VYRDlgSplitMessage(message, message, width);
        EXPECT_EQ(message, expected);
    }
}

TEST_F(Services, AModalWindowCountsOnlyWhileItIsUp)
{
    start();
    showDialog("Plain");
    EXPECT_EQ(VYRDlgAModalWindowIsDisplayed(), 0);
    VYRDlgDialog& modal = showDialog("Modal", VYRDlgModal);
    EXPECT_EQ(VYRDlgAModalWindowIsDisplayed(), 1);
    modal.SetVisibility(VYRDlgHide);
    rig::settle();
    EXPECT_EQ(VYRDlgAModalWindowIsDisplayed(), 0);
}

TEST_F(Services, TheSpeechListNamesTheFirstSetOfButtonsAndThenTheSingleOnes)
{
    start();
    VYRDlgDialog& dialog = showDialog("Panel");
    l_VYRDialog& window = *dialog.GetLetterObject();
    window.style = VYRDlgOKCancelButtons | VYRDlgOKApplyCloseButtons | VYRDlgCancelButton;
    VYRListValVYRDlgSpeechControl list;
    window.l_VYRDialog::InitSpeechDlgList(&list);
    const VYRDlgSpeechControl ok(&dialog, "VYRDlgDialog.OKButton"), cancel(&dialog, "VYRDlgDialog.CancelButton");
    EXPECT_THAT(list, ElementsAre(ok, cancel, cancel));
}

TEST_F(Services, TheIconDumpNamesTheObjectAndItsIconsFile)
{
    const std::string file = rig::writeFile("icons/normal/Gear.bmp", "");
    setenv("VYRGraphicPath", (rig::scratchFolder() + "/icons").c_str(), 1);
    start();
    PlainLetter probe("Tool");
    testing::internal::CaptureStdout();
    probe.DumpInfoAboutIcon();
    probe.editIconSource().names.normal = "Gear";
    probe.SetShortHelp("Settings");
    probe.DumpInfoAboutIcon();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string(47, '-') + "\n Dialog Object Internal Name :Tool\n Title :Tool\n Short Help :Settings\n" +
                  " Icon Path :" + file + "\n");
}

TEST_F(Services, BitmapNumbersNameTheLogoOrTheBottomOfDialogBoxes)
{
    start();
    for (int index = -1; index <= 8; ++index)
        program->SetDialogBitmapName(index, ("name" + std::to_string(index)).c_str());
    EXPECT_EQ(letter->GetApplicationLogo(), "name3");
    EXPECT_EQ(letter->GetDialogBoxBottom(), "name7");
    for (const VYRString* other : {&letter->GetApplicationBackground(), &letter->GetToolBarVerticalBackground(),
                                   &letter->GetToolBarHorizontalBackground(), &letter->GetToolBarRightBottomCorner()})
        EXPECT_TRUE(other->IsNull());
}

TEST_F(Services, ATreeDumpClosesEachLetterWithANull)
{
    PlainLetter root("root");
    PlainLetter first("first", &root), second("second", &root);
    l_VYRDlgList dump;
    root.dumpTree(&dump);
    EXPECT_THAT(std::vector(dump.begin(), dump.end()), ElementsAre(&root, &first, nullptr, &second, nullptr, nullptr));
}

} // namespace
