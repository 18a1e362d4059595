/*
 * Carries the properties that a design tool has read for a control over to the live object. Each
 * public function names one class and passes its class-specific steps to build, which applies the
 * properties common to all dialogs objects, then those of controls, then the specific ones. The
 * steps share one reader through Design, so a step that enters a list element must leave it before
 * the next step runs. Most setters run only through Design's helpers, which join a property path
 * to a setter.
 */
#include "designer/CommonProperties.h"
#include "designer/Kinds.h"

namespace {

// Passed as the last argument to the setters that take such a flag; named so that a bare 0 or 1
// does not have to be looked up at each call.
constexpr int silently = 0, notifying = 1;

// One template serves check and radio buttons, which both have a SetState that takes the state and
// the flag.
template <class Toggle>
void applyChecked(Toggle& toggle, Design design)
{
    design.applyEnum("Checked", "DLGChecked", toggle, &Toggle::SetState, notifying);
}

void applyCombo(VYRDlgCombo& combo, Design design)
{
    design.apply("DropDownTextWidth", combo, &VYRDlgCombo::SetDropDownTextWidth);
    design.apply("VisibleTextWidth", combo, &VYRDlgCombo::SetVisibleTextWidth);
    design.apply("VisibleTextHeight", combo, &VYRDlgCombo::SetVisibleTextHeight);
}

void applySelectorList(VYRDlgSelectorList& list, Design design)
{
    design.apply("FirstColumn", list, &VYRDlgSelectorList::SetFirstColumn);
    design.apply("FirstLine", list, &VYRDlgSelectorList::SetFirstLine);
    design.apply("VisibleTextHeight", list, &VYRDlgSelectorList::SetVisibleTextHeight);
    design.apply("VisibleTextWidth", list, &VYRDlgSelectorList::SetVisibleTextWidth);
}

void applyScrollBar(VYRDlgScrollBar& bar, Design design)
{
    design.apply("Decimals", bar, &VYRDlgScrollBar::SetScrollBoxSize);
    // The two ends go over in a single call, and before the position, so that the position is set
    // on a bar that already has its new range.
    if (const auto range = design.group<int, int>({"MinRange", "MaxRange"}))
        bar.SetScrollRange(get<0>(*range), get<1>(*range));
    design.apply("Position", bar, &VYRDlgScrollBar::SetScrollPos, notifying);
}

void applySlider(VYRDlgSlider& slider, Design design)
{
    // The value goes ahead of the range here, unlike in the scroll bar. Keep the order, since
    // build promises it to the design tool.
    design.apply("Value", slider, &VYRDlgSlider::SetCurrentValue, notifying);
    design.apply("DecimalPoint", slider, &VYRDlgSlider::SetDecimalPoint);
    if (const auto range = design.group<float, float, int>({"MinRange", "MaxRange", "StepCount"}))
        slider.SetRange(get<0>(*range), get<1>(*range), get<2>(*range));
}

// The property Text is used twice for a numeric editor. With EditorType "Integer" and Text "12",
// SetText first receives the text with flag 0, then SetIntegerValue receives the number with flag
// 1. For an editor of another type only the first step happens.
void applyEditor(VYRDlgEditor& editor, Design design)
{
    design.apply("FirstColumn", editor, &VYRDlgEditor::SetFirstColumn);
    design.apply("FirstLine", editor, &VYRDlgEditor::SetFirstLine);
    design.apply("MaxCharacterWidth", editor, &VYRDlgEditor::SetMaxCharacterWidth);
    design.apply("VisibleTextHeight", editor, &VYRDlgEditor::SetVisibleTextHeight);
    design.apply("VisibleTextWidth", editor, &VYRDlgEditor::SetVisibleTextWidth);
    design.apply("Text", editor, &VYRDlgEditor::SetText, silently);
    if (design.reads("EditorType", "Integer"))
        design.apply("Text", editor, &VYRDlgEditor::SetIntegerValue, notifying);
    if (design.reads("EditorType", "Float"))
        design.apply("Text", editor, &VYRDlgEditor::SetFloatValue, notifying);
    if (design.reads("EditorType", "Double"))
        design.apply("Text", editor, &VYRDlgEditor::SetValue, notifying);
}

// Turns a truth value into the enable or disable constant. A path that has not changed leaves the
// arrow's sensitivity alone. The setter comes as a member pointer, so the down and up arrows share
// this code.
void applyArrow(const char* path, VYRDlgSpinner& spinner, void (VYRDlgSpinner::*setSensitivity)(unsigned long),
                Design design)
{
    if (design.isChanged(path))
        (spinner.*setSensitivity)(design.reader.GetBool(path) ? VYRDlgEnable : VYRDlgDisable);
}

// SpinnerType selects how Text is understood, and at most one of the three blocks runs.
// "UserIncrement" takes it as plain text and has no range; the other two take it as a number and
// set their range first, so that the value meets the new limits.
void applySpinner(VYRDlgSpinner& spinner, Design design)
{
    design.apply("VisibleTextWidth", spinner, &VYRDlgSpinner::SetVisibleTextWidth);
    if (design.reads("SpinnerType", "UserIncrement")) {
        design.apply("Text", spinner, &VYRDlgSpinner::SetCurrentText, notifying);
        applyArrow("UseButtonDown", spinner, &VYRDlgSpinner::SetButtonDownSensitivity, design);
        applyArrow("UseButtonUp", spinner, &VYRDlgSpinner::SetButtonUpSensitivity, design);
    }
    if (design.reads("SpinnerType", "DoublePrecision")) {
        // This type reads StepValue as its third number, whereas "Default" below reads StepCount.
        // The two properties are not interchangeable.
        if (const auto range = design.group<double, double, double>({"MinRange", "MaxRange", "StepValue"}))
            spinner.SetMinMaxStep(get<0>(*range), get<1>(*range), get<2>(*range), notifying);
        design.apply("Text", spinner, &VYRDlgSpinner::SetValue, notifying);
    }
    if (design.reads("SpinnerType", "Default")) {
        if (const auto range = design.group<float, float, float>({"MinRange", "MaxRange", "StepCount"}))
            spinner.SetRange(get<0>(*range), get<1>(*range), get<2>(*range), notifying);
        design.apply("Text", spinner, &VYRDlgSpinner::SetCurrentValue, notifying);
    }
    // The spinner refuses a format that is not one for a single number.
    if (design.isChanged("Format"))
        spinner.SetFormat(design.reader.GetString("Format").ConvertToChar());
}

// The page is selected with flag 0, unlike the values of the other controls, which are mostly set
// with flag 1.
void applyTabContainer(VYRDlgTabContainer& tabs, Design design)
{
    if (design.isChanged("SelectedPage"))
        tabs.SetSelectedPage(design.reader.GetInt("SelectedPage"), silently);
}

// Each list element holds the index of one row or column to be made resizable. Indexes that are
// not listed are not touched, so nothing is switched back to fixed here. The index is narrowed to
// short, as the setter demands.
void applyResizable(const char* list, VYRDlgLayoutOwner& owner, void (VYRDlgLayoutOwner::*setResizable)(short, int),
                    Design design)
{
    for (int element = 0; element < design.reader.GetCount(list); ++element) {
        // Inside the element, "this" names its own value. Enter and Leave must stay paired: the
        // loop condition reads the count again by the outer path, which would no longer fit if the
        // reader were still inside the element.
        design.reader.Enter(list, element);
        (owner.*setResizable)(static_cast<short>(design.reader.GetInt("this")), 1);
        design.reader.Leave();
    }
}

void applyGrid(VYRDlgLayoutOwner& owner, Design design)
{
    if (design.reads("GridResizableData", ""))
        return;
    applyResizable("GridResizableData/ResizableRows", owner, &VYRDlgLayoutOwner::SetGridRowResizable, design);
    applyResizable("GridResizableData/ResizableColumns", owner, &VYRDlgLayoutOwner::SetGridColumnResizable, design);
}

// The grid comes first, then titles and the default button, then sensitivities, and the size last.
void applyDialog(VYRDlgDialog& dialog, Design design)
{
    applyGrid(dialog, design);

    design.apply("ApplyBtnTitle", dialog, &VYRDlgDialog::SetAPPLYTitle);
    design.apply("CancelBtnTitle", dialog, &VYRDlgDialog::SetCANCELTitle);
    design.apply("HelpBtnTitle", dialog, &VYRDlgDialog::SetHELPTitle);
    design.apply("OKBtnTitle", dialog, &VYRDlgDialog::SetOKTitle);
    design.apply("PreviewBtnTitle", dialog, &VYRDlgDialog::SetPREVIEWTitle);
    design.applyEnum("DefaultButton", "DLGDialogButton", dialog, &VYRDlgDialog::SetDefaultButton);

    design.applyEnum("ApplyBtnEnabled", "DLGEnabled", dialog, &VYRDlgDialog::SetAPPLYSensitivity);
    design.applyEnum("CancelBtnEnabled", "DLGEnabled", dialog, &VYRDlgDialog::SetCANCELSensitivity);
    design.applyEnum("CloseBtnEnabled", "DLGEnabled", dialog, &VYRDlgDialog::SetCLOSESensitivity);
    design.applyEnum("HelpBtnEnabled", "DLGEnabled", dialog, &VYRDlgDialog::SetHELPSensitivity);
    design.applyEnum("OKBtnEnabled", "DLGEnabled", dialog, &VYRDlgDialog::SetOKSensitivity);
    design.applyEnum("PreviewBtnEnabled", "DLGEnabled", dialog, &VYRDlgDialog::SetPREVIEWSensitivity);

    // A size is set only when both measures have changed; a new width alone has no effect.
    if (design.isChanged("Width") && design.isChanged("Height")) {
        // The height is read in a statement of its own, because C++ leaves the order in which
        // arguments are evaluated open and the order of reads must be fixed. The call takes the
        // height before the width.
        const int height = design.reader.GetInt("Height");
        dialog.SetRectDimensions(0, 0, height, design.reader.GetInt("Width"));
    }
}

/// The order in which properties are read and applied is a promise to the design tool.
template <class Object, class... OwnProperties>
void build(Object* object, KWxDevPropertyReader* reader, OwnProperties... applyOwn)
{
    // A null object or reader makes the whole call do nothing, so the public functions need no
    // checks of their own.
    if (!object || !reader)
        return;
    const Design design{*reader};
    applyCommonProperties(*object, design);
    // Decided at compile time: for a class not derived from VYRDlgControl, such as a layout owner
    // that is no control, the call would not even compile. The fold after it runs the specific
    // steps from left to right, and does nothing when none were passed.
    if constexpr (std::is_base_of_v<VYRDlgControl, Object>)
        applyControlProperties(*object, design);
    (applyOwn(*object, design), ...);
}

} // namespace

void KWxDevSimulateVYRDlgCheckButtonBuild(VYRDlgCheckButton* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyChecked<VYRDlgCheckButton>);
}

void KWxDevSimulateVYRDlgComboBuild(VYRDlgCombo* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyCombo);
}

void KWxDevSimulateVYRDlgContainerBuild(VYRDlgContainer* object, KWxDevPropertyReader* reader)
{
    build(object, reader);
}

void KWxDevSimulateVYRDlgDialogBuild(VYRDlgDialog* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyDialog);
}

void KWxDevSimulateVYRDlgEditorBuild(VYRDlgEditor* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyEditor);
}

// applyGrid takes a VYRDlgLayoutOwner, so frames and tab pages use it directly, while a dialog
// reaches it through applyDialog.
void KWxDevSimulateVYRDlgFrameBuild(VYRDlgFrame* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyGrid);
}

void KWxDevSimulateVYRDlgIconBoxBuild(VYRDlgIconBox* object, KWxDevPropertyReader* reader)
{
    build(object, reader);
}

void KWxDevSimulateVYRDlgLabelBuild(VYRDlgLabel* object, KWxDevPropertyReader* reader)
{
    build(object, reader);
}

void KWxDevSimulateVYRDlgMultiListBuild(VYRDlgMultiList* object, KWxDevPropertyReader* reader)
{
    build(object, reader);
}

void KWxDevSimulateVYRDlgPushButtonBuild(VYRDlgPushButton* object, KWxDevPropertyReader* reader)
{
    build(object, reader);
}

void KWxDevSimulateVYRDlgRadioButtonBuild(VYRDlgRadioButton* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyChecked<VYRDlgRadioButton>);
}

void KWxDevSimulateVYRDlgScrollBarBuild(VYRDlgScrollBar* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyScrollBar);
}

void KWxDevSimulateVYRDlgSelectorListBuild(VYRDlgSelectorList* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applySelectorList);
}

void KWxDevSimulateVYRDlgSeparatorBuild(VYRDlgSeparator* object, KWxDevPropertyReader* reader)
{
    build(object, reader);
}

void KWxDevSimulateVYRDlgSliderBuild(VYRDlgSlider* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applySlider);
}

void KWxDevSimulateVYRDlgSpinnerBuild(VYRDlgSpinner* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applySpinner);
}

void KWxDevSimulateVYRDlgSplitterBuild(VYRDlgSplitter* object, KWxDevPropertyReader* reader)
{
    build(object, reader);
}

void KWxDevSimulateVYRDlgTabContainerBuild(VYRDlgTabContainer* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyTabContainer);
}

void KWxDevSimulateVYRDlgTabPageBuild(VYRDlgTabPage* object, KWxDevPropertyReader* reader)
{
    build(object, reader, applyGrid);
}
