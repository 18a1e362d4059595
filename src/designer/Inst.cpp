/*
 * Creates the objects of a design from the properties that a reader holds. One function stands for
 * one class: it lists the properties that form the style of that class, and make turns the rows
 * into bits, joins them and calls the constructor with the parent, the "Name" property and the
 * finished style. Nothing is kept between calls. A null result means that there was no reader or
 * not enough memory.
 */
#include "designer/Design.h"
#include "designer/Kinds.h"

#include <new>

namespace {

/// A property that can only be given as a part of the style.
struct StyleRow {
    const char* path;
    /// Null for a flag.
    const char* enumeration;
    // Counts only while the enumeration is null; the other kinds of row leave it 0.
    unsigned long flagBit;
    // Has no effect on a flag, which bitsOf answers before it looks here.
    bool onlyIfChanged;
};

// A flag counts whenever its property reads "true", also when that is the default value.
constexpr StyleRow flag(const char* path, unsigned long bit)
{
    return {path, nullptr, bit, false};
}

// The enumeration's value goes into the style even while the property still has its default.
constexpr StyleRow always(const char* path, const char* enumeration)
{
    return {path, enumeration, 0, false};
}

// Adds bits only when the "/IsDefault" entry below the path reads "false"; otherwise the row gives
// 0.
constexpr StyleRow ifChanged(const char* path, const char* enumeration)
{
    return {path, enumeration, 0, true};
}

constexpr StyleRow layoutType = always("LayoutType", "DLGLayoutType");
constexpr StyleRow direction = ifChanged("Direction", "DLGDirectionHV");

unsigned long bitsOf(const StyleRow& row, Design design)
{
    if (!row.enumeration)
        return design.isTrue(row.path) ? row.flagBit : 0;
    // For the direction row this first reads "Direction/IsDefault". If that is "true", the result
    // is 0 and GetEnum is not called at all.
    return !row.onlyIfChanged || design.isChanged(row.path) ? design.reader.GetEnum(row.path, row.enumeration) : 0;
}

// Object is named by the caller and Parent is deduced, because a tab page goes into a
// VYRDlgTabContainer and the other classes into a VYRDialog.
template <class Object, class Parent>
Object* make(KWxDevPropertyReader* reader, Parent* parent, std::initializer_list<StyleRow> rows)
{
    // Must come before the rows are evaluated, since that dereferences the reader.
    if (!reader)
        return nullptr;
    std::uint32_t style = 0;
    // The bits are only ever added, so the order of the rows does not matter and no row can take
    // back what another has set.
    for (const StyleRow& row : rows)
        style |= bitsOf(row, Design{*reader});
    // No exception may reach a caller written in C.
    try {
        // The name is read inside the try block too, so running out of memory for its text also
        // ends in null. If the constructor throws, the language itself gives back the memory that
        // new took.
        return new Object(parent, reader->GetString("Name").str(), style);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

VYRDlgCheckButton* KWxDevSimulateVYRDlgCheckButtonInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgCheckButton>(reader, parent, {flag("UseButtonLook", VYRDlgFixedIndicator)});
}

VYRDlgCombo* KWxDevSimulateVYRDlgComboInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    // The palette flags are independent rows: if two of them are true, both bits reach the
    // constructor.
    return make<VYRDlgCombo>(reader, parent,
                             {always("ComboType", "DLGComboType"), flag("AllowKeyboardEntry", VYRDlgComboKeyboardEntry),
                              flag("UseDouble", VYRDlgComboDouble), flag("UseColorPalette", VYRDlgCmbColor),
                              flag("UseLineTypePalette", VYRDlgCmbLineType),
                              flag("UseBitmapPalette", VYRDlgCmbBitmap)});
}

VYRDlgContainer* KWxDevSimulateVYRDlgContainerInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgContainer>(reader, parent, {});
}

VYRDlgDialog* KWxDevSimulateVYRDlgDialogInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    // Contradicting properties are not sorted out here: with UseOKButton and NoButtons both true
    // the style holds both bits. UseCloseButton stands for VYRDlgCloseButtonOnly, not for the
    // VYRDlgCloseButton that the button enumeration gives.
    return make<VYRDlgDialog>(
        reader, parent,
        {flag("UseOKButton", VYRDlgOKButton), flag("UseCancelButton", VYRDlgCancelButton),
         flag("UseHelpButton", VYRDlgHelpButton), flag("UseApplyButton", VYRDlgApplyButton),
         flag("UseCloseButton", VYRDlgCloseButtonOnly), flag("UseOKCancelPreviewButtons", VYRDlgOKCancelPreviewButtons),
         flag("UseOKApplyCloseButtons", VYRDlgOKApplyCloseButtons), flag("ModalDialog", VYRDlgModal),
         ifChanged("Decoration", "DLGDialogDecoration"), flag("NoButtons", VYRDlgNoButtons),
         flag("CreateOnPointer", VYRDlgCreateOnPointer), flag("AutoResize", VYRDlgAutoResize),
         flag("NotResizable", VYRDlgNotResizable), flag("MDIChild", VYRDlgMDIChild),
         flag("TitleBarHelpButton", VYRDlgTitleBarHelpButton), layoutType});
}

VYRDlgEditor* KWxDevSimulateVYRDlgEditorInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    // An unchanged EditorType adds 0, the same value that the converter has for "Text".
    return make<VYRDlgEditor>(reader, parent,
                              {flag("ReadOnly", VYRDlgEditorReadOnly), flag("MultiLine", VYRDlgEditorMultiLine),
                               ifChanged("EditorType", "DLGEditorType"), flag("Wrap", VYRDlgEditorWrap),
                               flag("NoScrollBar", VYRDlgEditorNoScrollBar),
                               flag("NoCarriageReturn", VYRDlgEditorNoCarriageReturn)});
}

VYRDlgFrame* KWxDevSimulateVYRDlgFrameInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgFrame>(
        reader, parent, {flag("HideTitle", VYRDlgFrameHideTitle), flag("HideFrame", VYRDlgFrameHideFrame), layoutType});
}

VYRDlgIconBox* KWxDevSimulateVYRDlgIconBoxInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgIconBox>(reader, parent, {direction});
}

VYRDlgLabel* KWxDevSimulateVYRDlgLabelInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgLabel>(reader, parent,
                             {ifChanged("Justification", "DLGJustification"), flag("Framed", VYRDlgLabelFramed)});
}

VYRDlgMultiList* KWxDevSimulateVYRDlgMultiListInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgMultiList>(reader, parent,
                                 {flag("MultiSelection", VYRDlgMultiSelection), flag("AutoSort", VYRDlgAutoSort)});
}

VYRDlgPushButton* KWxDevSimulateVYRDlgPushButtonInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgPushButton>(reader, parent,
                                  {flag("TriggerRepetitive", VYRDlgTriggerRepetitive), flag("NoShadow", VYRDlgNoShadow),
                                   flag("UseIconAndText", VYRDlgUseIconAndText)});
}

VYRDlgRadioButton* KWxDevSimulateVYRDlgRadioButtonInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgRadioButton>(reader, parent, {flag("UseButtonLook", VYRDlgFixedIndicator)});
}

VYRDlgScrollBar* KWxDevSimulateVYRDlgScrollBarInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgScrollBar>(reader, parent, {direction});
}

VYRDlgSelectorList* KWxDevSimulateVYRDlgSelectorListInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    // Sets the same bit as the multi-list does, but from a property with another name.
    return make<VYRDlgSelectorList>(reader, parent, {flag("AllowMultiSelection", VYRDlgMultiSelection)});
}

VYRDlgSeparator* KWxDevSimulateVYRDlgSeparatorInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgSeparator>(reader, parent, {direction});
}

VYRDlgSlider* KWxDevSimulateVYRDlgSliderInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgSlider>(reader, parent, {direction, flag("HideValue", VYRDlgSliderHideValue)});
}

VYRDlgSpinner* KWxDevSimulateVYRDlgSpinnerInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgSpinner>(reader, parent,
                               {flag("Editable", VYRDlgSpinnerEditable), ifChanged("SpinnerType", "DLGSpinnerType")});
}

VYRDlgSplitter* KWxDevSimulateVYRDlgSplitterInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    // The direction has a path of its own here, so the shared direction row does not fit.
    return make<VYRDlgSplitter>(
        reader, parent,
        {ifChanged("AlignmentDirection", "DLGDirectionHV"), flag("ResizeFirstPane", VYRDlgSplitterResizeFirstPane)});
}

VYRDlgTabContainer* KWxDevSimulateVYRDlgTabContainerInst(KWxDevPropertyReader* reader, VYRDialog* parent)
{
    return make<VYRDlgTabContainer>(reader, parent, {});
}

VYRDlgTabPage* KWxDevSimulateVYRDlgTabPageInst(KWxDevPropertyReader* reader, VYRDlgTabContainer* parent)
{
    return make<VYRDlgTabPage>(reader, parent, {layoutType});
}
