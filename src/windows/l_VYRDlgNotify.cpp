#include "windows/l_VYRDlgNotify.h"

#include "VYRDlgServices.h"
#include "VYRRecord.h"
#include "VYRServices.h"
#include "VYRSysWeakRef.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "core/Record.h"
#include "core/ScopedValue.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <X11/keysym.h>
#include <Xm/MessageB.h>

#include <cstdio>

namespace {

using Labels = l_VYRDlgStatic::NotifyLabels;

constexpr unsigned long kindMask = VYRDlgNfyQuestion | VYRDlgNfyInformation | VYRDlgNfyWarning | VYRDlgNfyError;
constexpr unsigned long buttonSetMask = VYRDlgNfyAbortRetryIgnore | VYRDlgNfyOK | VYRDlgNfyOKCancel |
                                        VYRDlgNfyRetryCancel | VYRDlgNfyYesNo | VYRDlgNfyYesNoCancel;
constexpr int usualScreenWidth = 1280;

struct MessageKind {
    unsigned long style;
    decltype(&XmCreateErrorDialog) create;
    VYRSysErrLogPopUpKind logged;
};

constexpr MessageKind messageKinds[] = {
    {VYRDlgNfyInformation, XmCreateInformationDialog, VYRSysErrLogInformation},
    {VYRDlgNfyQuestion, XmCreateQuestionDialog, VYRSysErrLogQuestion},
    {VYRDlgNfyWarning, XmCreateWarningDialog, VYRSysErrLogWarning},
    {VYRDlgNfyError, XmCreateErrorDialog, VYRSysErrLogError},
};

const MessageKind& kindOf(unsigned long style)
{
    for (const MessageKind& kind : messageKinds)
        if (kind.style == (style & kindMask))
            return kind;
    return messageKinds[0];
}

struct MotifButton {
    unsigned char child;
    const char* callback;
    const char* labelResource;
    const char* catalogKey;
    const char* defaultTitle;
};

const MotifButton motifButtons[] = {
    {XmDIALOG_OK_BUTTON, XmNokCallback, XmNokLabelString, "BOK", "OK"},
    {XmDIALOG_CANCEL_BUTTON, XmNcancelCallback, XmNcancelLabelString, "BCancel", "Cancel"},
    {XmDIALOG_HELP_BUTTON, XmNhelpCallback, XmNhelpLabelString, "BHelp", "Help"},
};

/// What one button reads, sends and answers.
struct Choice {
    VYRUnicodeString Labels::*label = nullptr;
    VYRNotification* (*notification)() = nullptr;
    int answer = VYRDlgNotify::NoAnswer;
};

template <class Notification>
constexpr Choice choice(VYRUnicodeString Labels::*label, int answer)
{
    return {label, []() -> VYRNotification* { return sharedNotification<Notification>(); }, answer};
}

constexpr Choice okChoice = choice<VYRDlgNfyOKNotification>(&Labels::ok, VYRDlgNotify::OK);
constexpr Choice cancelChoice = choice<VYRDlgNfyCancelNotification>(&Labels::cancel, VYRDlgNotify::Cancel);
constexpr Choice yesChoice = choice<VYRDlgNfyYesNotification>(&Labels::yes, VYRDlgNotify::Yes);
constexpr Choice noChoice = choice<VYRDlgNfyNoNotification>(&Labels::no, VYRDlgNotify::No);
constexpr Choice retryChoice = choice<VYRDlgNfyRetryNotification>(&Labels::retry, VYRDlgNotify::Retry);
constexpr Choice abortChoice = choice<VYRDlgNfyAbortNotification>(&Labels::abort, VYRDlgNotify::Abort);
constexpr Choice ignoreChoice = choice<VYRDlgNfyIgnoreNotification>(&Labels::ignore, VYRDlgNotify::Ignore);

KeySym keyOf(const XEvent* event)
{
    return event && event->type == KeyPress ? XLookupKeysym(const_cast<XKeyEvent*>(&event->xkey), 0) : NoSymbol;
}

void trace(const std::string& lines)
{
    if (!record::traces('1'))
        return;
    std::printf("%s\n", lines.c_str());
    std::fflush(stdout);
}

} // namespace

struct l_VYRDlgNotify::ButtonSet {
    unsigned long style;
    std::array<Choice, 3> choices;
    /// What closing the window stands for.
    Button closing;

    /// Null unless the bits name exactly one set.
    static const ButtonSet* named(unsigned long bits)
    {
        static constexpr ButtonSet sets[] = {
            {VYRDlgNfyAbortRetryIgnore, {abortChoice, retryChoice, ignoreChoice}, ThirdButton},
            {VYRDlgNfyOK, {okChoice}, FirstButton},
            {VYRDlgNfyOKCancel, {okChoice, cancelChoice}, SecondButton},
            {VYRDlgNfyRetryCancel, {retryChoice, cancelChoice}, SecondButton},
            {VYRDlgNfyYesNo, {yesChoice, noChoice}, SecondButton},
            {VYRDlgNfyYesNoCancel, {yesChoice, noChoice, cancelChoice}, ThirdButton},
        };
        for (const ButtonSet& set : sets)
            if (set.style == (bits & buttonSetMask))
                return &set;
        return nullptr;
    }
};

l_VYRDlgNotify::l_VYRDlgNotify(l_VYRDialog* father, const VYRString& name, VYRDlgNotify* envelope, unsigned long style)
    : StandardDialog(father, name, envelope, style)
{
    commonInit(style);
}

l_VYRDlgNotify::l_VYRDlgNotify(l_VYRInteractiveApplication* application, const VYRString& name, VYRDlgNotify* envelope,
                               unsigned long style)
    : l_VYRDlgNotify(static_cast<l_VYRDialog*>(nullptr), name, envelope, style)
{
    becomeTopWindow(application);
}

void l_VYRDlgNotify::commonInit(unsigned long requested)
{
    if (requested & VYRDlgNfyEasyWarning) {
        style |= VYRDlgNfyEasyWarning;
        return;
    }
    plain = !(requested & buttonSetMask);
    const ButtonSet* set = ButtonSet::named(requested);
    style |= kindOf(requested).style | (set ? set->style : VYRDlgNfyOK) | (requested & VYRDlgModal);
    if (plain)
        style |= requested & VYRDlgHelpButton;
    takeDirty(Dirty::Size);
}

const l_VYRDlgNotify::ButtonSet* l_VYRDlgNotify::buttonSet() const
{
    static constexpr ButtonSet plainButtons{0,
                                            {choice<VYRDlgDiaOKNotification>(nullptr, FirstButton),
                                             choice<VYRDlgDiaCANCELNotification>(nullptr, SecondButton),
                                             choice<VYRDlgDiaHELPNotification>(nullptr, ThirdButton)},
                                            FirstButton};
    return plain ? &plainButtons : ButtonSet::named(style);
}

// ---- Texts

void l_VYRDlgNotify::loadResources()
{
    if (resourceFlags & Resource::Loaded)
        return;
    for (std::size_t i = 0; plain && i < titles.size(); ++i) {
        titles[i] = motifButtons[i].defaultTitle;
        loadLabel(motifButtons[i].catalogKey, titles[i]);
    }
    text = " ";
    if (getResourceValue("Text", text))
        resourceFlags |= TextFromCatalog;
    StandardDialog::loadResources();
}

void l_VYRDlgNotify::SetText(const VYRUnicodeString& message)
{
    loadResourcesOnce();
    if (resourceFlags & TextFromCatalog)
        return;
    text = message;
    invalidate(TextDirty);
}

VYRUnicodeString l_VYRDlgNotify::GetText()
{
    loadResourcesOnce();
    return text;
}

void l_VYRDlgNotify::setButtonTitle(Button button, const VYRUnicodeString& label)
{
    if (plain)
        setLabel(titles[button - FirstButton], label);
}

VYRUnicodeString l_VYRDlgNotify::getButtonTitle(Button button)
{
    if (plain)
        loadResourcesOnce();
    return titles[button - FirstButton];
}

VYRUnicodeString l_VYRDlgNotify::description(const char* firstLine, const VYRUnicodeString& message,
                                             const VYRUnicodeString& heading) const
{
    return VYRUnicodeString(firstLine) + "\n  Object Type: VYRDlgNotify\n  Object Name: " + name +
           "\n  Title: " + heading + "\n  Message: " + message + "\n";
}

// ---- Widgets

void l_VYRDlgNotify::buildDialog(Widget parent)
{
    x11::Args args = dialogResources();
    args.add(XmNnoResize, True, XmNlabelFontList, GlobalXResources.documentFont);
    adoptDialog(x11::create(kindOf(style).create, parent, name, args));
    for (const Button button : {FirstButton, SecondButton, ThirdButton})
        buildButton(button);
    bindings.onEvent(shell(), StructureNotifyMask, [this](XEvent* event) {
        if (waiting && event->type == MapNotify)
            theApplication()->RemoveBusyCursor(0);
    });

    markDirty(TextDirty | LabelsDirty);
    if (GetVisibility() == VYRDlgShow)
        VYRSysErrLogExPopUpWarning(&text, kindOf(style).logged);
}

void l_VYRDlgNotify::buildButton(Button button)
{
    const MotifButton& motif = motifButtons[button - FirstButton];
    const Widget child = buttons[button - FirstButton] = XmMessageBoxGetChild(widget, motif.child);
    x11::set(child, XmNfontList, GlobalXResources.documentFont);
    x11::setManaged(child, shows(button));
    bindings.onCallback<XmAnyCallbackStruct>(
        widget, motif.callback, [this, button](XmAnyCallbackStruct* call) { buttonSelected(button, call->event); });
}

bool l_VYRDlgNotify::shows(Button button) const
{
    if (plain && button != FirstButton)
        return hasStyle(button == SecondButton ? VYRDlgNfyQuestion : VYRDlgHelpButton);
    return !buttonSet() || buttonSet()->choices[button - FirstButton].notification;
}

void l_VYRDlgNotify::update(unsigned long flags)
{
    if (!built)
        return;
    if (takeDirty(TextDirty))
        applyText();
    if (takeDirty(LabelsDirty) && buttonSet())
        applyTitles();
    if (isDirty(Dirty::Visibility) && GetVisibility() == VYRDlgShow && isReplaying())
        trace("/REPLAY VYRDlgNotify::update\n" +
              description("  The following object is displayed by the application.", text, title).str());
    StandardDialog::update(flags);
}

void l_VYRDlgNotify::applyText()
{
    const int screenWidth = x11::isLive(GetApplicationWidget()) ? screenSize().width : usualScreenWidth;
    VYRUnicodeString lines;
    VYRDlgSplitMessage(text, lines, screenWidth - screenWidth / 2);
    x11::set(widget, XmNmessageString, x11::String(lines), XmNmessageAlignment, XmALIGNMENT_BEGINNING);
}

void l_VYRDlgNotify::applyTitles()
{
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const auto label = buttonSet()->choices[i].label;
        x11::set(widget, motifButtons[i].labelResource,
                 x11::String(label && Static ? Static->notifyLabels.*label : titles[i]));
    }
}

// ---- Presses

void l_VYRDlgNotify::buttonSelected(Button button, const XEvent* event)
{
    if (!canBePressed(buttons[button - FirstButton]))
        return;
    // Motif ties Escape to the second button and F1 to the third, even where they read No, Retry or Ignore.
    const KeySym key = plain ? NoSymbol : keyOf(event);
    if (key == XK_Escape)
        close();
    else if (key != XK_F1 && key != XK_Help)
        respond(button);
}

void l_VYRDlgNotify::close()
{
    if (!AdviseRefused())
        respond(buttonSet() ? buttonSet()->closing : FirstButton);
}

void l_VYRDlgNotify::Destroy(unsigned char really)
{
    if (standIn)
        delete standIn.get();
    StandardDialog::Destroy(really);
}

void l_VYRDlgNotify::respond(Button button)
{
    response = button;
    if (!buttonSet())
        return;
    VYRNotification* notification = buttonSet()->choices[button - FirstButton].notification();
    if (!waiting)
        Advise(notification);
    else if (isCapturing())
        VYRRecord::GetMain()->SaveState(GetAPIObject(), notification);
}

int l_VYRDlgNotify::answer() const
{
    if (response == NoButton || dying || !buttonSet())
        return VYRDlgNotify::NoAnswer;
    if (plain)
        return response;
    const Button button = response == FirstButton ? FirstButton : response == SecondButton ? SecondButton : ThirdButton;
    return buttonSet()->choices[button - FirstButton].answer;
}

// ---- The blocking display

int l_VYRDlgNotify::DisplayBlocked(const VYRUnicodeString& message, const VYRUnicodeString& heading, int)
{
    if (hasStyle(VYRDlgNfyOK) && VYRApplicationStartMode()) {
        std::puts("-----------------> VYRDlgNfyOK && VYRApplicationStartMode <----------------");
        std::fflush(stdout);
        return VYRDlgNotify::OK;
    }
    if (becomesEasyWarning()) {
        theApplication()->SetEasyWarning(message, heading);
        return VYRDlgNotify::OK;
    }

    const KeepAlive whileWaiting(*this);
    if (father && father->GetVisibility() == VYRDlgHide && mayUseStandIn())
        return displayStandIn(message, heading);

    SetText(message);
    SetTitle(heading);
    buildFather();
    const bool isUp = beginBlockingDisplay();
    response = NoButton;
    if (isUp)
        waitForResponse(message, heading);
    endBlockingDisplay();
    return !isUp && !dying && mayUseStandIn() ? displayStandIn(message, heading) : answer();
}

bool l_VYRDlgNotify::becomesEasyWarning() const
{
    const bool wouldPileUp = fDisplayBlockedEntered && VYRDlgAModalWindowIsDisplayed() && GetAPIObject() &&
                             !isCapturing() && !isReplaying() && hasStyle(VYRDlgNfyWarning | VYRDlgNfyError);
    return theApplication() && (hasStyle(VYRDlgNfyEasyWarning) || wouldPileUp);
}

/// A record could not name the stand-in, and that of a top window would fare no better than the window itself.
bool l_VYRDlgNotify::mayUseStandIn() const
{
    return mainWindow != this && theApplication() && theApplication()->GetAPIObject() && GetAPIObject() &&
           !isCapturing() && !isReplaying();
}

int l_VYRDlgNotify::displayStandIn(const VYRUnicodeString& message, const VYRUnicodeString& heading)
{
    standIn = new VYRDlgNotify(theApplication()->GetAPIObject(), "foo", plain ? style & ~buttonSetMask : style);
    standIn->SetOKTitle(getButtonTitle(FirstButton));
    standIn->SetCANCELTitle(getButtonTitle(SecondButton));
    standIn->SetHELPTitle(getButtonTitle(ThirdButton));

    const int result = standIn->DisplayBlocked(message, heading);
    if (standIn)
        standIn->RequestDelayedDestruction();
    standIn = nullptr;
    return dying ? VYRDlgNotify::NoAnswer : result;
}

void l_VYRDlgNotify::waitForResponse(const VYRUnicodeString& message, const VYRUnicodeString& heading)
{
    const ScopedValue silent(waiting, true);
    const ScopedValue warnOfOtherSteps(l_VYRInteractiveApplication::sInDisplayBlocked, 1);
    const bool capturing = isCapturing();
    const bool replaying = isReplaying();

    if (capturing)
        DisplayBlockedStatus(1);
    sMessage = description("  DisplayBlocked was called for the following object.", message, heading);
    if (replaying)
        trace("/RECORD/REPLAY VYRDlgNotify::DisplayBlocked before loop X\n" + sMessage.str());

    blockUntil([this] { return response != NoButton; });

    if (replaying) {
        ReplayRestart();
        trace("/RECORD/REPLAY VYRDlgNotify::DisplayBlocked Afterloop X");
    }
    if (capturing)
        DisplayBlockedStatus(0);
}

bool l_VYRDlgNotify::endWithFirstButton()
{
    response = FirstButton;
    wakeBlockingDisplay();
    return x11::isLive(widget);
}
