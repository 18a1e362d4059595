#pragma once

#include "VYRSysWeakRef.h"
#include "windows/PowerInputBar.h"
#include "x11/WidgetRef.h"

#include <deque>

/// A drawing area that holds a sunken frame, with the bar's own widgets in it, and right of that the application's
/// controls.
class l_VYRDlgStatusBar : public PowerInputBar {
public:
    l_VYRDlgStatusBar(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::StatusBar || l_VYRDlgBar::IsAKindOf(code);
    }
    void Build() override;
    void update(unsigned long flags) override;
    void Destroy(unsigned char really) override;
    void removeChild(l_VYRDialog* child) override;
    /// A control of the bar that moved or changed its size has the controls placed again.
    void ChildMoved() override;
    Widget GetBaseWidget(int which) const override;
    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

    // ---- Messages

    void UpdateText(const VYRUnicodeString& text) override;
    void UpdateTemporaryText(const VYRUnicodeString& text) override;
    void showInLabel(int which, const VYRUnicodeString& text) override;

    // ---- The power input

    void SetPowerInputMode(int mode) { powerInputMode = mode == 1; }
    int GetPowerInputMode() const { return powerInputMode; }
    void SetPowerInputLabel(const VYRUnicodeString& label);
    void SetDefaultPowerInputLabel(const VYRUnicodeString& label) { powerInputLabel = defaultPowerInputLabel = label; }
    const VYRUnicodeString& GetPowerInputLabel() override { return powerInputLabel; }
    void SetPowerInputText(const VYRUnicodeString& text);
    const VYRUnicodeString& GetPowerInputText() const { return powerInputText; }
    void SetPowerInputState(int state) { powerInputState = state == 1 || state == 2 ? state : 0; }
    VYRUnicodeChar GetFieldSeparator() const { return separator; }

    void SetPowerInputFocus(l_VYRDlgDialog* dialog, int take) override;
    l_VYRDlgDialog* GetPowerInputFocus() const override;
    unsigned long GetPowerInputPanelVisibility(l_VYRDlgDialog* dialog) const override;
    l_VYRDlgList& GetPowerInputControlsList() override { return fields; }
    void RemapDialog() override;
    void UpdatePowerInput() override;
    void ModifyPowerInputField(l_VYRDialog* field, const VYRUnicodeString& text) override;
    const VYRUnicodeString& BuildPowerInputLabel() override;
    const VYRUnicodeString& BuildPowerInputText() override;
    int ParsePowerInputText(VYRUnicodeString* values, int count) override;

    void PowerInputEnterAction();
    void PowerInputUpAction();
    void PowerInputDownAction();
    void PowerInputEscapeAction() override;

    // ---- For the looks that draw the bar in a viewer

    virtual void UpdateAdditionalText(const VYRUnicodeString&) {}
    virtual void updateAdditionalPowerInput(const VYRUnicodeString& /*label*/) {}
    void SetViewer(VYRDialog* newViewer);
    void ShowRegular(int) { invalidate(ViewerDirty); }
    void ShowPowerInputEditor(int) {}

    /// Whether a capture or a replay runs, in which case it has printed that `what` is not available.
    static bool refusedByRecord(const char* what);

private:
    static constexpr Dirty::Bits PlacesDirty = 0x10000000;
    static constexpr Dirty::Bits ViewerDirty = 0x20000000;
    static constexpr Dirty::Bits PanelButtonDirty = 0x40000000;
    static constexpr Dirty::Bits FieldsDirty = 0x80000000;

    void createWidgets();
    void createPowerInput();
    Widget createLabel(const char* suffix, unsigned char alignment) const;
    Widget createButton(const char* suffix, const char* iconKey);
    void warningButtonPressed();
    void tellWindow();

    std::vector<l_VYRDialog*> embeddedControls() const;
    int frameEdge() const;
    int contentsHeight() const;
    void fitHeight();
    void resize();
    void arrangeContents(BSize inside);

    bool hasPowerInput() const { return powerInputMode && built && line; }
    void pushButtonPressed();
    void refillFields();
    /// For walks that reach a client's callback: it ends when the panel changes, and skips the fields that have left.
    void forEachField(const std::function<void(l_VYRDialog& field, int index)>& visit);
    const VYRUnicodeString& joinFields(const std::function<VYRUnicodeString(l_VYRDialog&)>& partOf);
    void PowerInputModifyVerify(XmTextVerifyCallbackStruct* change);
    void fillFields();
    void enterAsTyped(const VYRUnicodeString& text);
    void rememberLine();
    l_VYRDlgDialog* commitFields();

    bool powerInputMode = false;
    /// The application's answer to the last Enter.
    int powerInputState = 0;
    VYRUnicodeString powerInputLabel, defaultPowerInputLabel, powerInputText, scratch;
    VYRUnicodeChar separator;

    l_VYRDlgDialog* focusDialog = nullptr;
    int panelVisibility = VYRDlgShow;
    l_VYRDlgList fields;
    /// The bar is writing the line itself.
    bool settingText = false;

    /// Oldest first.
    std::deque<VYRUnicodeString> history;
    /// The entry that Up shows next.
    int browseIndex = -1;

    x11::WidgetRef frame, manager, message, prompt, line, panelButton, warningButton;
    Pixel warningColour = 0;
    bool resizing = false;
    VYRWeak<VYRDialog> viewer;
};
