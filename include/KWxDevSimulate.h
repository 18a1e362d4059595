#pragma once
#pragma GCC visibility push(default)

// The entry points with which a dialog-design tool builds a live preview. What they make are ordinary dialog objects.

#include "KWxDevPropertyReader.h"

class VYRDialog;
class VYRDlgCheckButton;
class VYRDlgCombo;
class VYRDlgContainer;
class VYRDlgDialog;
class VYRDlgEditor;
class VYRDlgFrame;
class VYRDlgIconBox;
class VYRDlgLabel;
class VYRDlgMultiList;
class VYRDlgPushButton;
class VYRDlgRadioButton;
class VYRDlgScrollBar;
class VYRDlgSelectorList;
class VYRDlgSeparator;
class VYRDlgSlider;
class VYRDlgSpinner;
class VYRDlgSplitter;
class VYRDlgTabContainer;
class VYRDlgTabPage;

extern "C" {

// Inst makes the object, with the properties that can only be given as its style. It answers null for a null reader.
VYRDlgCheckButton* KWxDevSimulateVYRDlgCheckButtonInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgCombo* KWxDevSimulateVYRDlgComboInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgContainer* KWxDevSimulateVYRDlgContainerInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgDialog* KWxDevSimulateVYRDlgDialogInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgEditor* KWxDevSimulateVYRDlgEditorInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgFrame* KWxDevSimulateVYRDlgFrameInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgIconBox* KWxDevSimulateVYRDlgIconBoxInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgLabel* KWxDevSimulateVYRDlgLabelInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgMultiList* KWxDevSimulateVYRDlgMultiListInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgPushButton* KWxDevSimulateVYRDlgPushButtonInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgRadioButton* KWxDevSimulateVYRDlgRadioButtonInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgScrollBar* KWxDevSimulateVYRDlgScrollBarInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgSelectorList* KWxDevSimulateVYRDlgSelectorListInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgSeparator* KWxDevSimulateVYRDlgSeparatorInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgSlider* KWxDevSimulateVYRDlgSliderInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgSpinner* KWxDevSimulateVYRDlgSpinnerInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgSplitter* KWxDevSimulateVYRDlgSplitterInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgTabContainer* KWxDevSimulateVYRDlgTabContainerInst(KWxDevPropertyReader* reader, VYRDialog* parent);
VYRDlgTabPage* KWxDevSimulateVYRDlgTabPageInst(KWxDevPropertyReader* reader, VYRDlgTabContainer* parent);

// Build applies the other properties to what Inst answered, and does nothing for a null reader.
void KWxDevSimulateVYRDlgCheckButtonBuild(VYRDlgCheckButton* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgComboBuild(VYRDlgCombo* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgContainerBuild(VYRDlgContainer* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgDialogBuild(VYRDlgDialog* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgEditorBuild(VYRDlgEditor* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgFrameBuild(VYRDlgFrame* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgIconBoxBuild(VYRDlgIconBox* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgLabelBuild(VYRDlgLabel* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgMultiListBuild(VYRDlgMultiList* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgPushButtonBuild(VYRDlgPushButton* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgRadioButtonBuild(VYRDlgRadioButton* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgScrollBarBuild(VYRDlgScrollBar* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgSelectorListBuild(VYRDlgSelectorList* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgSeparatorBuild(VYRDlgSeparator* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgSliderBuild(VYRDlgSlider* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgSpinnerBuild(VYRDlgSpinner* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgSplitterBuild(VYRDlgSplitter* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgTabContainerBuild(VYRDlgTabContainer* object, KWxDevPropertyReader* reader);
void KWxDevSimulateVYRDlgTabPageBuild(VYRDlgTabPage* object, KWxDevPropertyReader* reader);

// The toolkit's number for the text of an enumerated property. Letter case counts, and an unknown text gives 0.
unsigned long KWxDevGetDLGCheckedValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGComboTypeValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGDialogButtonValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGDialogDecorationValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGDirectionHVValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGEditorTypeValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGEnabledValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGJustificationValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGLayoutTypeValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGPaletteTypeValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGSpinnerTypeValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGTabAttachmentTypeValue(const VYRUnicodeString& text);
unsigned long KWxDevGetDLGVisibleValue(const VYRUnicodeString& text);
unsigned long KWxDevGetVYRDlgMagnitudeValue(const VYRUnicodeString& text);
unsigned long KWxDevGetVYRDlgUnitValue(const VYRUnicodeString& text);
}

#pragma GCC visibility pop
