#pragma once

#include "VYRDlgNotify.h"
#include "VYRSysWeakRef.h"
#include "windows/StandardDialog.h"

/// A Motif message dialog. Its three buttons are numbered from 1, as responses and records count them; in Motif's
/// words they are OK, Cancel and Help.
class l_VYRDlgNotify : public StandardDialog {
public:
    enum Button { NoButton, FirstButton, SecondButton, ThirdButton };

    l_VYRDlgNotify(l_VYRDialog* father, const VYRString& name, VYRDlgNotify* envelope, unsigned long style);
    l_VYRDlgNotify(l_VYRInteractiveApplication* application, const VYRString& name, VYRDlgNotify* envelope,
                   unsigned long style);

    bool IsAKindOf(unsigned long code) const override
    {
        return code == Kind::Notify || StandardDialog::IsAKindOf(code);
    }
    void loadResources() override;
    void update(unsigned long flags) override;
    void close() override;
    /// A stand-in that asks in this box's place goes with the box, and its wait ends without an answer.
    void Destroy(unsigned char really) override;

    void SetText(const VYRUnicodeString& message);
    VYRUnicodeString GetText();
    void setButtonTitle(Button button, const VYRUnicodeString& label);
    VYRUnicodeString getButtonTitle(Button button);

    /// Answers a VYRDlgNotify::Answer.
    int DisplayBlocked(const VYRUnicodeString& message, const VYRUnicodeString& heading, int simplified = 0);
    /// Ends a blocking display from code, such as a timer's, with the answer of the first button. Nothing is sent or
    /// recorded. False when the box has no widget.
    bool endWithFirstButton();

    int SaveState(VYRNotification* notification, VYRMarshal& stream) override;
    int RestoreState(VYRNotification* notification, VYRMarshal& stream) override;

private:
    struct ButtonSet;

    static constexpr Dirty::Bits TextDirty = 0x40;
    static constexpr std::uint32_t TextFromCatalog = 0x40;

    void commonInit(unsigned long requested);
    /// Null for an easy warning.
    const ButtonSet* buttonSet() const;

    void buildDialog(Widget parent) override;
    void buildButton(Button button);
    bool shows(Button button) const;
    void applyText();
    void applyTitles();
    VYRUnicodeString description(const char* firstLine, const VYRUnicodeString& message,
                                 const VYRUnicodeString& heading) const;

    void buttonSelected(Button button, const XEvent* event);
    void respond(Button button);
    int answer() const;

    bool becomesEasyWarning() const;
    bool mayUseStandIn() const;
    int displayStandIn(const VYRUnicodeString& message, const VYRUnicodeString& heading);
    void waitForResponse(const VYRUnicodeString& message, const VYRUnicodeString& heading);

    VYRUnicodeString text;
    /// The labels of a plain box, which is one whose style names no set of buttons.
    std::array<VYRUnicodeString, 3> titles;
    std::array<x11::WidgetRef, 3> buttons;
    bool plain = false;
    /// A Button, unless a record has brought another number.
    int response = NoButton;
    /// The box that asks in this one's place while its father cannot show it.
    VYRWeak<VYRDlgNotify> standIn;
};

/// Fails the replay with "RECORD ERROR RC = rc first second".
void SortieNotify(const char* first, const char* second, int rc);
