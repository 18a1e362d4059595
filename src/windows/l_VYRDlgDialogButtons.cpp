/*
 * Drives the dialog's row of buttons from one table that gives each button its style bit, titles
 * and handler. chooseButtons must run before buildButtons and manageButtons, because it settles
 * whether the box's own Cancel is used. Titles and sensitivities are kept in the slots and reach
 * the widgets through the apply methods. A press goes from the activate callback to the handler in
 * the table, which stores a response and advises a notification. In reset mode, OK and Apply trade
 * titles and notifications, but each keeps its slot.
 */
#include "windows/l_VYRDlgDialog.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <Xm/MessageB.h>
#include <Xm/PushBG.h>

namespace {

using Button = l_VYRDlgDialog::Button;
using Labels = l_VYRDlgStatic::DialogLabels;

// The labels are pointers to members, so the table can be constant while the texts are read from
// the current DialogLabels when titles are loaded.
struct StandardButton {
    Button button;
    unsigned long styleBit;
    const char* catalogKey;
    VYRUnicodeString Labels::*label;
    VYRUnicodeString Labels::*wizardLabel;
    void (l_VYRDlgDialog::*selected)();
};

// One row for each of the six slots. buildButtons relies on that to give every slot's button its
// font and callback, and the callbacks keep references to these rows, so the table must outlive
// the dialogs.
constexpr StandardButton standardButtons[] = {
    {Button::OK, VYRDlgOKButton, "BOK", &Labels::ok, &Labels::finish, &l_VYRDlgDialog::okSelected},
    {Button::Apply, VYRDlgApplyButton, "BApply", &Labels::apply, &Labels::next, &l_VYRDlgDialog::applySelected},
    {Button::Cancel, VYRDlgCancelButton, "BCancel", &Labels::cancel, &Labels::cancel, &l_VYRDlgDialog::cancelSelected},
    {Button::Help, VYRDlgHelpButton, "BHelp", &Labels::help, &Labels::help, &l_VYRDlgDialog::helpSelected},
    {Button::Preview, VYRDlgPreviewButton, "BPreview", &Labels::preview, &Labels::previous,
     &l_VYRDlgDialog::previewSelected},
    {Button::Close, VYRDlgCloseButton, "BClose", &Labels::close, &Labels::close, &l_VYRDlgDialog::closeSelected},
};

struct ButtonSet {
    unsigned long style;
    unsigned long buttons;
};

// Help is in none of the sets; chooseButtons adds it from the request.
constexpr ButtonSet buttonSets[] = {
    {VYRDlgOKCancelButtons, VYRDlgOKButton | VYRDlgCancelButton},
    {VYRDlgOKCancelPreviewButtons, VYRDlgOKButton | VYRDlgCancelButton | VYRDlgPreviewButton},
    {VYRDlgOKApplyCloseButtons, VYRDlgOKButton | VYRDlgApplyButton | VYRDlgCloseButton},
    {VYRDlgCloseButtonOnly, VYRDlgCloseButton},
};
constexpr unsigned long wizardButtons = VYRDlgOKButton | VYRDlgApplyButton | VYRDlgCancelButton | VYRDlgPreviewButton;
constexpr unsigned long singleButtons = wizardButtons | VYRDlgHelpButton;
constexpr unsigned long usualButtons = VYRDlgOKButton | VYRDlgCancelButton | VYRDlgHelpButton;

/// Null unless the value is exactly one button's bit.
const StandardButton* buttonWithBit(unsigned long styleBit)
{
    for (const StandardButton& entry : standardButtons)
        if (entry.styleBit == styleBit)
            return &entry;
    return nullptr;
}

// The first six values of Button are indexes into buttonSlots. Next, Finish and Previous are 6 to
// 8, past the end of that array, so they must be mapped here before they are used as an index.
Button slotOwner(Button button)
{
    switch (button) {
    case Button::Next:
        return Button::Apply;
    case Button::Finish:
        return Button::OK;
    case Button::Previous:
        return Button::Preview;
    default:
        return button;
    }
}

/// The second click of a double click still counts, although the first has made the application busy.
bool wasMadeWhileBusy(const XEvent* event)
{
    if (!event || lastBusyTimestamp == NotBusy)
        return false;
    // Server time is a 32-bit count of milliseconds that wraps. Subtracting unsigned and then
    // reading the result as signed stays right across the wrap: busy at 0xFFFFFFF0 and a press at
    // 0x10 give 32. A press from before the busy time gives a negative number and so counts.
    const auto sinceBusy =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(event->xbutton.time) - lastBusyTimestamp);
    return sinceBusy > XtGetMultiClickTime(event->xany.display);
}

} // namespace

// Turns the requested style into the bits of the buttons to show, and clears usesBoxCancel when a
// set is chosen. A wizard ignores all of the request but Help.
unsigned long l_VYRDlgDialog::chooseButtons(unsigned long requested)
{
    const unsigned long helpButton = requested & VYRDlgHelpButton;
    if (isWizard())
        return wizardButtons | helpButton;

    // In reset mode the Apply slot carries the OK title, so it has to be shown even when Apply was
    // not requested.
    const unsigned long resetButton = resetMode ? VYRDlgApplyButton : 0;
    // The first row that shares a bit with the request wins, and single button bits other than
    // Help are then ignored.
    for (const ButtonSet& set : buttonSets) {
        if (requested & set.style) {
            usesBoxCancel = false;
            return set.buttons | helpButton | resetButton;
        }
    }
    if (requested & VYRDlgNoButtons)
        return VYRDlgNoButtons | resetButton;
    // Without any single button bit the dialog gets OK, Cancel and Help. The Close bit is not
    // among singleButtons, so Close comes only from a set.
    return (requested & singleButtons ? requested & singleButtons : usualButtons) | resetButton;
}

l_VYRDlgDialog::Slot& l_VYRDlgDialog::slot(Button button)
{
    return buttonSlots[static_cast<int>(slotOwner(button))];
}

const l_VYRDlgDialog::Slot& l_VYRDlgDialog::slot(Button button) const
{
    return buttonSlots[static_cast<int>(slotOwner(button))];
}

// Next, Finish and Previous belong to wizards; OK, Apply and Preview to other dialogs; Cancel,
// Help and Close to both. Since Finish and OK share a slot, this check keeps a call meant for one
// mode from changing the other's button.
bool l_VYRDlgDialog::isOfThisMode(Button button) const
{
    if (slotOwner(button) != button)
        return isWizard();
    return !isWizard() || (button != Button::OK && button != Button::Apply && button != Button::Preview);
}

// Its own inverse, so it serves both to find the title for a widget and to find the widget that
// shows a title.
l_VYRDlgDialog::Button l_VYRDlgDialog::swappedForReset(Button button) const
{
    if (!resetMode || isWizard())
        return button;
    return button == Button::OK ? Button::Apply : button == Button::Apply ? Button::OK : button;
}

// ---- State

void l_VYRDlgDialog::loadButtonTitles()
{
    const Labels defaults = Static ? Static->dialogLabels : Labels{};
    titlesFromCatalog = false;
    for (const StandardButton& entry : standardButtons) {
        const bool isReset = resetMode && entry.button == Button::Apply;
        VYRUnicodeString& text = slot(entry.button).title;
        // A wizard does not look in the catalog, so titlesFromCatalog stays false and the program
        // can still set its titles.
        if (isWizard())
            text = defaults.*entry.wizardLabel;
        else if (getResourceValue(isReset ? "BReset" : entry.catalogKey, text))
            titlesFromCatalog = true;
        else
            text = isReset ? defaults.reset : defaults.*entry.label;
    }
}

void l_VYRDlgDialog::setButtonTitle(Button button, const VYRUnicodeString& text)
{
    // Loading comes first because it decides titlesFromCatalog, and because a later load would
    // overwrite the new text.
    loadResourcesOnce();
    if (titlesFromCatalog || !isOfThisMode(button))
        return;
    slot(button).title = text;
    invalidate(ButtonTitlesDirty | Dirty::Size);
}

VYRUnicodeString l_VYRDlgDialog::getButtonTitle(Button button)
{
    loadResourcesOnce();
    return slot(button).title;
}

void l_VYRDlgDialog::setButtonSensitivity(Button button, unsigned long sensitivity)
{
    if (!isOfThisMode(button) || sensitivity == getButtonSensitivity(button))
        return;
    // Any other value leaves the slot as it was.
    if (sensitivity == VYRDlgEnable || sensitivity == VYRDlgDisable)
        slot(button).sensitive = sensitivity == VYRDlgEnable;
    invalidate(ButtonSensitivitiesDirty);
}

unsigned long l_VYRDlgDialog::getButtonSensitivity(Button button) const
{
    return isOfThisMode(button) && slot(button).sensitive ? VYRDlgEnable : VYRDlgDisable;
}

void l_VYRDlgDialog::SetDefaultButton(unsigned long button)
{
    // 0 is allowed and means no default button. A combination of bits, such as OK with Cancel, is
    // ignored.
    if (button != 0 && !buttonWithBit(button))
        return;
    defaultButton = button;
    invalidate(DefaultButtonDirty);
}

// ---- Widgets

void l_VYRDlgDialog::buildButtons()
{
    // Motif shows the box's OK, then the added buttons in the order of their creation, then the box's Cancel and Help.
    slot(Button::OK).widget = XmMessageBoxGetChild(widget, XmDIALOG_OK_BUTTON);
    slot(isWizard() ? Button::Previous : Button::Apply).widget = createButton(isWizard() ? "Apply" : "Preview");
    // A Cancel created here stands between Apply and Preview: OK, Apply, Cancel, Preview, Close,
    // Help. With the box's own Cancel the row is OK, Apply, Preview, Close, Cancel, Help.
    slot(Button::Cancel).widget =
        usesBoxCancel ? XmMessageBoxGetChild(widget, XmDIALOG_CANCEL_BUTTON) : createButton("Cancel");
    slot(isWizard() ? Button::Next : Button::Preview).widget = createButton(isWizard() ? "Apply" : "Preview");
    slot(Button::Close).widget = createButton("Close");
    slot(Button::Help).widget = XmMessageBoxGetChild(widget, XmDIALOG_HELP_BUTTON);

    // Every slot has a widget by now, whatever the style; manageButtons decides which of them are
    // seen.
    for (const StandardButton& entry : standardButtons) {
        const Widget button = slot(entry.button).widget;
        x11::set(button, XmNfontList, GlobalXResources.documentFont);
        bindings.onCallback<XmAnyCallbackStruct>(
            button, XmNactivateCallback, [this, &entry](XmAnyCallbackStruct* press) {
                // Close works even when it was pressed while the application was busy; the other
                // buttons drop such a press. The call through the member pointer still reaches an
                // override in a derived class.
                if (entry.button == Button::Close || !wasMadeWhileBusy(press->event))
                    (this->*entry.selected)();
            });
    }
}

Widget l_VYRDlgDialog::createButton(const char* buttonName) const
{
    const Widget button = x11::create(xmPushButtonGadgetClass, widget, buttonName);
    // Without room for its frame, a button cannot show that it is the default.
    if (x11::get<Dimension>(button, XmNdefaultButtonShadowThickness) == 0) {
        // Half the normal shadow, but not rounded down to nothing: 4 gives 2, 3 gives 1, and 1
        // stays 1.
        const auto shadow = x11::get<Dimension>(button, XmNshadowThickness);
        x11::set(button, XmNdefaultButtonShadowThickness, shadow > 1 ? shadow / 2 : shadow);
    }
    return button;
}

void l_VYRDlgDialog::manageButtons()
{
    x11::setManaged(XmMessageBoxGetChild(widget, XmDIALOG_SEPARATOR), hasButtons());
    if (!hasButtons())
        return;

    x11::setManaged(XmMessageBoxGetChild(widget, XmDIALOG_MESSAGE_LABEL), false);
    x11::setManaged(XmMessageBoxGetChild(widget, XmDIALOG_SYMBOL_LABEL), false);
    // With a Cancel of the set's own, the box's Cancel is in no slot, so the loop below would not
    // hide it.
    if (!usesBoxCancel)
        x11::setManaged(XmMessageBoxGetChild(widget, XmDIALOG_CANCEL_BUTTON), false);
    for (const StandardButton& entry : standardButtons)
        x11::setManaged(slot(entry.button).widget, hasStyle(entry.styleBit));
}

/// Motif makes all buttons as wide as the widest.
int l_VYRDlgDialog::buttonRowWidth() const
{
    int count = 0, widest = 0;
    for (const Slot& each : buttonSlots) {
        if (!each.widget || !XtIsManaged(each.widget))
            continue;
        // The preferred width is asked for, since the current one may already be stretched to the
        // widest button. Preferred widths of 50, 80 and 60 give 3 * 80 = 240.
        XtWidgetGeometry preferred{};
        XtQueryGeometry(each.widget, nullptr, &preferred);
        widest = std::max<int>(widest, preferred.width);
        ++count;
    }
    return count * widest;
}

void l_VYRDlgDialog::applyButtonTitles()
{
    for (const StandardButton& entry : standardButtons)
        x11::set(slot(entry.button).widget, XmNlabelString, x11::String(slot(swappedForReset(entry.button)).title));
}

void l_VYRDlgDialog::applyButtonSensitivities()
{
    for (const Slot& each : buttonSlots)
        XtSetSensitive(each.widget, each.sensitive);

    // Focus moves to the default button only from another button, so a user who is typing in the
    // work area is not interrupted.
    const Widget focused = XmGetFocusWidget(widget);
    const bool aButtonHasFocus = std::any_of(buttonSlots.begin(), buttonSlots.end(),
                                             [focused](const Slot& each) { return each.widget == focused; });
    const StandardButton* preferred = buttonWithBit(defaultButton);
    if (aButtonHasFocus && preferred && slot(preferred->button).sensitive && slot(preferred->button).widget != focused)
        XmProcessTraversal(slot(preferred->button).widget, XmTRAVERSE_CURRENT);
}

void l_VYRDlgDialog::applyDefaultButton()
{
    // With OK as the default in reset mode, this picks the widget in the Apply slot, the one that
    // reads OK.
    const StandardButton* entry = buttonWithBit(defaultButton);
    x11::set(widget, XmNdefaultButton, entry ? slot(swappedForReset(entry->button)).widget.get() : nullptr);
}

// ---- Presses

void l_VYRDlgDialog::respond(Response code, VYRNotification* notification)
{
    // Stored before Advise, so that whatever runs during the notification already finds the new
    // response.
    response = code;
    Advise(notification);
}

void l_VYRDlgDialog::okSelected()
{
    if (isWizard()) {
        respond(Response::OK, sharedNotification<VYRDlgDiaFINISHNotification>());
    } else if (resetMode) {
        // Records hold the response of the slot; a blocking display answers that of the label.
        respond(Response::OK, sharedNotification<VYRDlgDiaAPPLYNotification>());
        response = Response::Apply;
    } else {
        respond(Response::OK, sharedNotification<VYRDlgDiaOKNotification>());
    }
}

// Next stores Apply, so it too ends a blocking display, which then answers 0.
void l_VYRDlgDialog::applySelected()
{
    if (isWizard()) {
        respond(Response::Apply, sharedNotification<VYRDlgDiaNEXTNotification>());
    } else if (resetMode) {
        respond(Response::Apply, sharedNotification<VYRDlgDiaOKNotification>());
        // This button reads OK, so DisplayBlocked has to find OK here to answer 1.
        response = Response::OK;
    } else {
        respond(Response::Apply, sharedNotification<VYRDlgDiaAPPLYNotification>());
    }
}

void l_VYRDlgDialog::cancelSelected()
{
    respond(Response::Cancel, sharedNotification<VYRDlgDiaCANCELNotification>());
}

void l_VYRDlgDialog::previewSelected()
{
    if (isWizard())
        respond(Response::Preview, sharedNotification<VYRDlgDiaPREVIOUSNotification>());
    else
        respond(Response::Preview, sharedNotification<VYRDlgDiaPREVIEWNotification>());
}

void l_VYRDlgDialog::closeSelected()
{
    respond(Response::Close, sharedNotification<VYRDlgDiaCLOSENotification>());
}

void l_VYRDlgDialog::helpSelected()
{
    // The user asks what the parts of the dialog are for: a blocking display goes on waiting for the answer.
    if (l_VYRInteractiveApplication::fAutomaticContextualHelp)
        QueryHelpOnContext();
    else
        respond(Response::Help, sharedNotification<VYRDlgDiaHELPNotification>());
}
