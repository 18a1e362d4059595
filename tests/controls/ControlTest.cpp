/*
 * Drives labels and a separator inside a live dialog, and checks how recorded texts swap
 * environment values for placeholders. The dialog cases add controls, let the dialog settle and
 * then measure widgets and pixels on the screen, so an area has to be read after settle. Both
 * suite names are aliases of the same fixture. The text cases need no dialog; they run in
 * processes of their own, because they depend on environment variables.
 */
#include "rig/DialogTest.h"

#include "VYRDlgLabel.h"
#include "VYRDlgSeparator.h"
#include "controls/l_VYRDlgControl.h"
#include "rig/Bitmaps.h"

using namespace rig;
using Control = DialogTest;
using Label = DialogTest;
using Grid = VYRDlgGridConstraints;

TEST_F(Control, RefusesBadPrecisionsAndUnitsAgainstItsMagnitude)
{
    auto& control = add<VYRDlgLabel>();
    EXPECT_EQ(control.GetUnit(), VYRDlgControl::Number);
    EXPECT_EQ(control.GetMagnitude(), VYRDlgControl::NoMagnitude);

    // The cases run on one label in this order, and a refusal shows as the value left from the
    // turn before: the first three leave 5, then 0 digits pass with fixed 1, and 15 pass with
    // fixed 0. Moving a case changes what the others must expect.
    const struct {
        int digits, fixed, expected;
    } cases[] = {{0, 0, 5}, {16, 1, 5}, {-1, 1, 5}, {0, 1, 0}, {15, 0, 15}};
    for (const auto& [digits, fixed, expected] : cases) {
        control.SetPrecision(digits, fixed);
        EXPECT_EQ(control.GetPrecision(), expected) << digits << ", " << fixed;
    }

    control.SetUnit(VYRDlgControl::Inch);
    control.SetUnit(VYRDlgControl::UnitCount);
    EXPECT_EQ(control.GetUnit(), 47);
    application().SetMagnitudeCurrentUnit(VYRDlgControl::Length, VYRDlgControl::Millimeter);
    control.SetMagnitude(VYRDlgControl::Length);
    control.SetUnit(VYRDlgControl::Meter);
    EXPECT_EQ(control.GetUnit(), 44);
}

TEST(RecordedTexts, EnvironmentValuesBecomePlaceholdersAndComeBack)
{
    const Outcome captured = Process(
                                 [] {
                                     VYRUnicodeString text = "a-123-b-123";
                                     l_VYRDlgControl::ChangeCaptureString(text);
                                     EXPECT_EQ(text, "a-$JVU_ZEK_UUID-b-$JVU_ZEK_UUID");
                                 },
                                 {{"JVU_ZEK_UUID", "123"}, {"JVU_INIT_UUID", ""}})
                                 .wait();
    EXPECT_SUCCEEDS(captured);

    const Outcome replayed = Process(
                                 [] {
                                     // JVU_INIT_UUID is not handed to this process, and its
                                     // placeholder is expected to stay in the text, while the
                                     // other one becomes 9.
                                     VYRUnicodeString text = "$JVU_ZEK_UUID $JVU_INIT_UUID";
                                     l_VYRDlgControl::ChangeReplayString(text, "Class", "name", 1);
                                 },
                                 {{"JVU_ZEK_UUID", "9"}})
                                 .wait();
    EXPECT_EQ(replayed.output,
              "/REPLAY/ RestoreState INFO : For Class name , \n"
              "/REPLAY/ RestoreState        data selected changed from : $JVU_ZEK_UUID $JVU_INIT_UUID \n"
              "/REPLAY/ RestoreState                                to : 9 $JVU_INIT_UUID \n");
}

TEST_F(Label, TakesTheSizeOfItsTextFrameOrIcon)
{
    installIcon("red", 0xFF0000, 22);
    auto& plain = add<VYRDlgLabel>(0, "Größe");
    auto& framed = add<VYRDlgLabel>(VYRDlgLabelFramed, "Größe");
    auto& spacer = add<VYRDlgLabel>(0, " ");
    auto& picture = add<VYRDlgLabel>();
    auto& line = add<VYRDlgSeparator>();
    picture.SetIconName("red");
    // Attached to both sides, the separator stretches over the column, whose width comes from the
    // framed label.
    line.SetGridConstraints(4, 0, 1, 1, Grid::AttachedToLeft | Grid::AttachedToRight);
    settle();

    EXPECT_EQ(textOf(plain), "Größe");
    const int frame = x11::get<Dimension>(Thing(framed).widget, XmNshadowThickness);
    // With a thickness of 0 the two sums below would also hold for a label without a frame.
    EXPECT_GT(frame, 0);
    EXPECT_EQ(areaOf(framed).width, areaOf(plain).width + 2 * frame);
    EXPECT_EQ(areaOf(framed).height, areaOf(plain).height + 2 * frame);
    EXPECT_EQ(areaOf(spacer).width, 4);
    EXPECT_EQ(areaOf(spacer).height, 4);
    EXPECT_EQ(Picture(picture).count(0xFF0000), 18 * 18);
    EXPECT_EQ(areaOf(line).width, areaOf(framed).width);
    EXPECT_EQ(areaOf(line).height, 3);
}

TEST_F(Label, ANewTitleKeepsItsJustificationInTheCell)
{
    auto& wide = add<VYRDlgLabel>(0, "A title that makes the column wide");
    auto& right = add<VYRDlgLabel>(0, "1");
    right.SetGridConstraints(1, 0, 1, 1, Grid::AttachedToRight);
    settle();
    const Area before = areaOf(right);
    EXPECT_NEAR(before.right(), areaOf(wide).right(), 1);

    right.SetTitle("1000000");
    settle();
    EXPECT_GT(areaOf(right).width, before.width);
    // The edge is compared with the label's own earlier one, so the longer title must grow to the
    // left. The check before it allows a pixel because it compares two labels.
    EXPECT_EQ(areaOf(right).right(), before.right());
}
