// The command line of the status bar, and the panel whose fields it stands for.

#include "document/l_VYRDlgStatusBar.h"

#include "VYRServices.h"
#include "VYRSettingRepository.h"
#include "application/Actions.h"
#include "application/l_VYRInteractiveApplication.h"
#include "controls/editor/TextField.h"
#include "controls/l_VYRDlgControl.h"
#include "core/Envelope.h"
#include "core/GlobalXResources.h"
#include "core/Record.h"
#include "core/ScopedValue.h"
#include "document/l_VYRDlgDocument.h"
#include "windows/l_VYRDlgDialog.h"

#include <Xm/Text.h>

namespace {

constexpr std::size_t linesKept = 20;

VYRString visibilityKey(const l_VYRDialog& panel)
{
    return panel.GetName() + "." + "Visibility";
}

int rememberedVisibility(const l_VYRDialog& panel)
{
    static const bool startsHidden = VYRString(VYRGetEnv("PowerInputDefaultValue")) == "Off";
    int visibility = startsHidden ? VYRDlgHide : VYRDlgShow;
    if (const VYRSettingRepository* repository = l_VYRInteractiveApplication::DialogPosition)
        repository->ReadSetting(visibilityKey(panel), &visibility, 1);
    return visibility == VYRDlgHide ? VYRDlgHide : VYRDlgShow;
}

void pressDefaultButton(l_VYRDlgDialog& panel)
{
    using Button = l_VYRDlgDialog::Button;
    const struct {
        unsigned long style;
        Button button;
        VYRNotification* notification;
    } buttons[] = {{VYRDlgOKButton, Button::OK, sharedNotification<VYRDlgDiaOKNotification>()},
                   {VYRDlgCancelButton, Button::Cancel, sharedNotification<VYRDlgDiaCANCELNotification>()},
                   {VYRDlgHelpButton, Button::Help, sharedNotification<VYRDlgDiaHELPNotification>()},
                   {VYRDlgApplyButton, Button::Apply, sharedNotification<VYRDlgDiaAPPLYNotification>()}};

    // The user has no other way to confirm a hidden panel.
    const bool confirms = panel.GetDefaultButton() == 0 && panel.GetVisibility() == VYRDlgHide;
    const unsigned long wanted = confirms ? VYRDlgOKButton : panel.GetDefaultButton();
    for (const auto& [style, button, notification] : buttons)
        if (style == wanted && panel.getButtonSensitivity(button) == VYRDlgEnable)
            panel.Advise(notification);
}

/// The replay of the bar's own step commits the fields, so a capture must not record them as well.
void commit(l_VYRDialog& field, int)
{
    const ScopedValue unrecorded(field.noSaveState, true);
    field.ActivateInput(nullptr);
}

void runAction(Widget line, const char* what, void (l_VYRDlgStatusBar::*action)())
{
    auto* bar = dynamic_cast<l_VYRDlgStatusBar*>(l_VYRDialog::fromWidget(line));
    if (!l_VYRDlgStatusBar::refusedByRecord(what) && bar)
        (bar->*action)();
}

void PowerInputUpCB(Widget line, XEvent*, String*, Cardinal*)
{
    runAction(line, "Previous Power input field", &l_VYRDlgStatusBar::PowerInputUpAction);
}

void PowerInputDownCB(Widget line, XEvent*, String*, Cardinal*)
{
    runAction(line, "Next Power input field", &l_VYRDlgStatusBar::PowerInputDownAction);
}

void PowerInputEscapeCB(Widget line, XEvent*, String*, Cardinal*)
{
    // In MDI mode the keyboard filter has already acted on this key.
    if (!l_VYRDlgDocument::ModeMDI)
        runAction(line, "Escape in Power input", &l_VYRDlgStatusBar::PowerInputEscapeAction);
}

const ActionBinding up{Action::PowerInputUp, PowerInputUpCB};
const ActionBinding down{Action::PowerInputDown, PowerInputDownCB};
const ActionBinding escape{Action::PowerInputEscape, PowerInputEscapeCB};

} // namespace

// ---- The panel

void l_VYRDlgStatusBar::SetPowerInputFocus(l_VYRDlgDialog* dialog, int take)
{
    // A program shows its first panels with its window, before the bar is built: the bar's first update takes them
    // up, as it does the panels shown later.
    const bool takes = take == 1 && dialog && powerInputMode && (!built || line);
    if (takes || (take == 0 && dialog == focusDialog)) {
        focusDialog = takes ? dialog : nullptr;
        if (takes)
            panelVisibility = rememberedVisibility(*dialog);
        fields.empty();
        invalidate(PanelButtonDirty | FieldsDirty);
    } else if (take == 0) {
        // Every dialog releases the focus when it goes, which must not undo what the user is typing.
        return;
    }
    UpdatePowerInput();
}

l_VYRDlgDialog* l_VYRDlgStatusBar::GetPowerInputFocus() const
{
    return isLiving(focusDialog) && !focusDialog->dying ? focusDialog : nullptr;
}

unsigned long l_VYRDlgStatusBar::GetPowerInputPanelVisibility(l_VYRDlgDialog* dialog) const
{
    return dialog && dialog == focusDialog ? panelVisibility : VYRDlgShow;
}

void l_VYRDlgStatusBar::pushButtonPressed()
{
    l_VYRDlgDialog* panel = GetPowerInputFocus();
    if (refusedByRecord("Pop-up") || !panel)
        return;
    panelVisibility = panelVisibility == VYRDlgShow ? VYRDlgHide : VYRDlgShow;
    if (VYRSettingRepository* repository = l_VYRInteractiveApplication::DialogPosition)
        repository->WriteSetting(visibilityKey(*panel), &panelVisibility, 1, 0);
    panel->SetVisibility(panelVisibility);
}

void l_VYRDlgStatusBar::RemapDialog()
{
    if (powerInputMode)
        invalidate(FieldsDirty);
}

void l_VYRDlgStatusBar::refillFields()
{
    if (l_VYRDlgDialog* panel = GetPowerInputFocus())
        panel->UpdatePowerInput();
}

void l_VYRDlgStatusBar::forEachField(const std::function<void(l_VYRDialog&, int)>& visit)
{
    const KeepAlive acrossCallbacks(*this);
    const l_VYRDlgDialog* panel = GetPowerInputFocus();
    const std::vector<const void*> before(fields.begin(), fields.end());
    int index = 0;
    for (l_VYRDialog* field : ListView<l_VYRDialog>(before.data(), fields.count)) {
        if (panel && panel == GetPowerInputFocus() && isLiving(field) && !field->dying && field->isWithin(panel)) {
            const KeepAlive keepField(*field);
            visit(*field, index);
        }
        ++index;
    }
}

// ---- From the fields to the line

void l_VYRDlgStatusBar::SetPowerInputLabel(const VYRUnicodeString& label)
{
    powerInputLabel = label;
    showInLabel(powerInputLabelWidget, powerInputLabel);
}

void l_VYRDlgStatusBar::SetPowerInputText(const VYRUnicodeString& text)
{
    powerInputText = text;
    if (!hasPowerInput())
        return;
    x11::set(line, XmNforeground, GlobalXResources.editorForeground);
    if (textField::contentOf(line) == powerInputText)
        return;
    const ScopedValue guard(settingText, true);
    textField::setContent(line, powerInputText);
    XmTextSetInsertionPosition(line, XmTextGetLastPosition(line));
}

void l_VYRDlgStatusBar::UpdatePowerInput()
{
    if (!hasPowerInput())
        return;
    // Asked of the envelope, whose class may have builders of its own.
    const KeepAlive acrossCallbacks(*this);
    const auto panel = [this] { return envelopeOf<VYRDlgDialog>(GetPowerInputFocus()); };
    SetPowerInputLabel(panel() ? panel()->BuildPowerInputLabel() : defaultPowerInputLabel);
    SetPowerInputText(panel() ? panel()->BuildPowerInputText() : "");
    updateAdditionalPowerInput(powerInputLabel);
}

const VYRUnicodeString& l_VYRDlgStatusBar::joinFields(const std::function<VYRUnicodeString(l_VYRDialog&)>& partOf)
{
    scratch = {};
    if (hasPowerInput()) {
        forEachField([&](l_VYRDialog& field, int index) {
            scratch += partOf(field);
            if (index + 1 < fields.count)
                scratch += separator;
        });
    }
    return scratch;
}

const VYRUnicodeString& l_VYRDlgStatusBar::BuildPowerInputLabel()
{
    return joinFields([](l_VYRDialog& field) { return field.GetTitle(); });
}

const VYRUnicodeString& l_VYRDlgStatusBar::BuildPowerInputText()
{
    return joinFields([](l_VYRDialog& field) { return field.GetInputText(); });
}

void l_VYRDlgStatusBar::ModifyPowerInputField(l_VYRDialog* changed, const VYRUnicodeString& text)
{
    if (hasPowerInput() && GetPowerInputFocus() && fields.contains(changed))
        SetPowerInputText(
            joinFields([&](l_VYRDialog& field) { return &field == changed ? text : field.GetInputText(); }));
}

// ---- From the line to the fields

int l_VYRDlgStatusBar::ParsePowerInputText(VYRUnicodeString* values, int count)
{
    if (!hasPowerInput())
        return 0;
    const int room = values ? std::max(count, 0) : 0;
    std::fill_n(values, room, VYRUnicodeString());
    int index = 0;
    bool quoted = false;
    for (const char16_t code : powerInputText.u16str()) {
        const VYRUnicodeChar character(code);
        if (character == '"' && count > 1)
            quoted = !quoted;
        else if (character == separator && !quoted)
            ++index;
        else if (index < room)
            values[index] += character;
    }
    return index + 1;
}

void l_VYRDlgStatusBar::PowerInputModifyVerify(XmTextVerifyCallbackStruct* change)
{
    if (settingText || !change)
        return;
    powerInputText = textField::replaced(textField::contentOf(line), change->startPos, change->endPos,
                                         textField::insertedBy(*change));
    fillFields();
}

void l_VYRDlgStatusBar::fillFields()
{
    if (fields.count == 0)
        return;
    std::vector<VYRUnicodeString> values(fields.count);
    const bool matches = ParsePowerInputText(values.data(), fields.count) == fields.count;
    x11::set(line, XmNforeground, matches ? GlobalXResources.editorForeground : warningColour);
    if (!matches)
        return;
    forEachField([&](l_VYRDialog& field, int index) {
        if (field.GetInputText() != values[index])
            field.SetInputText(values[index]);
    });
}

void l_VYRDlgStatusBar::enterAsTyped(const VYRUnicodeString& text)
{
    SetPowerInputText(text);
    fillFields();
}

// ---- The keys

void l_VYRDlgStatusBar::PowerInputEnterAction()
{
    const KeepAlive acrossCallbacks(*this);
    rememberLine();
    if (l_VYRDlgDialog* panel = commitFields())
        pressDefaultButton(*panel);
    // A field that rewrites its value later would fill the line again.
    forEachField([](l_VYRDialog& field, int) { field.update(0); });
    SetPowerInputText("");
}

void l_VYRDlgStatusBar::rememberLine()
{
    if (powerInputText.IsNull())
        return;
    history.push_back(powerInputText);
    if (history.size() > linesKept)
        history.pop_front();
    browseIndex = static_cast<int>(history.size()) - 1;
}

/// Answers the panel; null when nothing was committed, or when a callback has destroyed or replaced the panel.
l_VYRDlgDialog* l_VYRDlgStatusBar::commitFields()
{
    powerInputState = 0;
    if (!Advise(sharedNotification<VYRDlgEditModifyNotification>()))
        return nullptr;
    l_VYRDlgDialog* const panel = GetPowerInputFocus();
    if (powerInputState != 0 || !panel || fields.count == 0)
        return nullptr;

    const KeepAlive keepPanel(*panel);
    if (auto* envelope = envelopeOf<VYRDlgDialog>(panel))
        envelope->PowerInputBeginTransaction();
    if (panel == GetPowerInputFocus())
        forEachField(commit);
    if (auto* envelope = envelopeOf<VYRDlgDialog>(panel))
        envelope->PowerInputEndTransaction();
    return panel == GetPowerInputFocus() ? panel : nullptr;
}

void l_VYRDlgStatusBar::PowerInputUpAction()
{
    if (browseIndex >= 0)
        enterAsTyped(history[std::exchange(browseIndex, std::max(browseIndex - 1, 0))]);
}

void l_VYRDlgStatusBar::PowerInputDownAction()
{
    if (browseIndex + 1 < std::ssize(history))
        enterAsTyped(history[++browseIndex]);
}

void l_VYRDlgStatusBar::PowerInputEscapeAction()
{
    if (l_VYRDlgDialog* panel = GetPowerInputFocus(); powerInputMode && panel && panel->hasStyle(VYRDlgCancelButton))
        panel->Advise(sharedNotification<VYRDlgDiaCANCELNotification>());
}

// ---- Capture and replay

int l_VYRDlgStatusBar::SaveState(VYRNotification* notification, VYRMarshal& stream)
{
    if (noSaveState || !record::is<VYRDlgEditModifyNotification>(notification))
        return VYRRecordResult::NotSaved;
    VYRUnicodeString text = powerInputText;
    l_VYRDlgControl::ChangeCaptureString(text);
    SaveStyle(stream, IsA(), style);
    stream.WriteText(powerInputLabel).WriteText(text);
    return VYRRecordResult::Done;
}

int l_VYRDlgStatusBar::RestoreState(VYRNotification* notification, VYRMarshal& stream)
{
    if (!record::is<VYRDlgEditModifyNotification>(notification))
        return VYRRecordResult::NotRestored;
    if (!beginRestore(stream))
        return VYRRecordResult::Done;
    const VYRUnicodeString label = stream.ReadText();
    VYRUnicodeString text = stream.ReadText();
    if (!record::wasRead(stream))
        return VYRRecordResult::Done;

    l_VYRDlgControl::ChangeReplayString(text, "VYRDlgStatusBar", name, 1);
    traceReplay("VYRDlgStatusBar", record::nameOf(notification));
    record::traceDetail("_PowerInputLabel= %s", label.ConvertToChar());
    record::traceDetail("_PowerInputText= %s", text.ConvertToChar());

    const KeepAlive acrossCallbacks(*this);
    SetPowerInputLabel(label);
    enterAsTyped(text);
    commitFields();
    invalidate(FieldsDirty);
    return VYRRecordResult::Done;
}
