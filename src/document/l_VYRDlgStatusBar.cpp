/*
 * Runs the bar at the bottom of a window: a message, an optional power input line with its prompt
 * and panel button, a warning button, and child controls to the right of them. Build creates the
 * widgets, and later changes mostly set dirty bits that update works off. Width and height flow in
 * opposite directions: fitHeight derives the height from the contents and tells the window, while
 * the window gives the width and resize shares it out.
 */
#include "document/l_VYRDlgStatusBar.h"

#include "VYRRecord.h"
#include "application/FocusThieves.h"
#include "application/l_VYRInteractiveApplication.h"
#include "controls/editor/TextField.h"
#include "core/Look.h"
#include "core/ScopedValue.h"
#include "core/l_VYRDlgRsc.h"
#include "document/l_VYRDlgDocument.h"
#include "images/CaptionColours.h"
#include "x11/Geometry.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <Xm/DrawingA.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/Text.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int lineWidth = 300;
constexpr DlgRGB mismatchRed{196, 0, 0};

// Gives a comma when LANG is unset or begins with one of the prefixes, and a semicolon otherwise:
// "en_US" gives a comma, "fr_FR" a semicolon.
char separatorOfLanguage()
{
    const char* language = std::getenv("LANG");
    for (const char* prefix : {"C", "en", "zh", "ja", "ko"})
        if (!language || std::string_view(language).starts_with(prefix))
            return ',';
    return ';';
}

DRECT rectOf(l_VYRDialog& control)
{
    DRECT place;
    control.GetRectDimensions(&place);
    return place;
}

} // namespace

l_VYRDlgStatusBar::l_VYRDlgStatusBar(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope,
                                     unsigned long style)
    : PowerInputBar(father, name, envelope, style), separator(separatorOfLanguage())
{
    title = " ";
    _EasyWarningButtonSensitivity = 0;
    if (!fatherIs(Kind::Window))
        return;
    // Panels tell only the window's present bar when they go.
    if (PowerInputBar* replaced = static_cast<l_VYRDlgWindow*>(father)->SetStatusBar(this)) {
        replaced->SetPowerInputFocus(replaced->GetPowerInputFocus(), 0);
        // The replaced bar is taken off the window here but not deleted.
        replaced->unmanage();
    }
}

void l_VYRDlgStatusBar::Destroy(unsigned char really)
{
    // The focus panel, the fields and the line's entry among the focus thieves are dropped while
    // the widgets still exist. The window is told last, so that it lays itself out without the
    // bar.
    focusDialog = nullptr;
    fields.empty();
    _focusThieves.remove(line);
    l_VYRDlgBar::Destroy(really);
    tellWindow();
}

void l_VYRDlgStatusBar::removeChild(l_VYRDialog* child)
{
    l_VYRDlgBar::removeChild(child);
    // A child that goes leaves room behind and may have been the tallest, so the height is worked
    // out again at the next update.
    invalidate(Dirty::Children);
}

Widget l_VYRDlgStatusBar::GetBaseWidget(int which) const
{
    if (which == messageLabel)
        return message;
    return which == powerInputLabelWidget ? prompt.get() : widget;
}

void l_VYRDlgStatusBar::SetViewer(VYRDialog* newViewer)
{
    viewer = newViewer;
    invalidate(ViewerDirty);
}

// True means that the caller must not go on: a capture or replay is running, and a warning has
// been printed.
bool l_VYRDlgStatusBar::refusedByRecord(const char* what)
{
    if (!VYRRecord::GetMain()->IsCapture() && !VYRRecord::GetMain()->IsReplay())
        return false;
    std::fprintf(stderr, "RECORD WARNING: %s is not available for Record\n", what);
    std::fflush(stderr);
    return true;
}

// ---- Building

void l_VYRDlgStatusBar::Build()
{
    if (father && beginBuild()) {
        createWidgets();
        UpdateTemporaryText({});
        markDirty(Dirty::Children | Dirty::Visibility);
    }
    update(0);
}

void l_VYRDlgStatusBar::createWidgets()
{
    // A document has a separate area for its status bar; any other father takes it in its base
    // widget.
    const int place = fatherIs(Kind::Document) ? l_VYRDlgDocument::documentStatusArea : 0;
    adoptWidget(x11::create(xmDrawingAreaWidgetClass, father->GetBaseWidget(place), name + "Drwa", look::layoutArea()));
    bindings.onCallback(widget, XmNresizeCallback, this, &l_VYRDlgStatusBar::resize);
    frame = x11::create(xmFrameWidgetClass, widget, name + "Frame", look::layoutArea().add(XmNshadowType, XmSHADOW_IN));
    manager = x11::create(xmDrawingAreaWidgetClass, frame, name + "Manager", look::layoutArea());

    message = createLabel("Label", XmALIGNMENT_BEGINNING);
    // Cleared so that a bar built without power input does not keep parts from an earlier build.
    prompt = line = panelButton = nullptr;
    if (powerInputMode)
        createPowerInput();
    warningButton = createButton("EasyWarningButton", "EasyWarning.icon");
    bindings.onCallback(warningButton, XmNactivateCallback, this, &l_VYRDlgStatusBar::warningButtonPressed);

    // The parts are managed before the manager, so they appear together with it.
    for (const Widget part : x11::childrenOf(manager))
        XtManageChild(part);
    XtManageChild(manager);
}

void l_VYRDlgStatusBar::createPowerInput()
{
    prompt = createLabel("PowerInputLabel", XmALIGNMENT_END);
    SetPowerInputLabel(powerInputLabel);

    line = x11::create(xmTextWidgetClass, manager, name + "PowerInputText", XmNbackground,
                       GlobalXResources.editorBackground, XmNforeground, GlobalXResources.editorForeground, XmNfontList,
                       GlobalXResources.editorFont, XmNwidth, lineWidth, XmNmarginWidth, 0, XmNmarginHeight, 0);
    standBehind(line);
    // The text goes in before the callbacks are bound, so this first filling does not reach
    // PowerInputModifyVerify.
    SetPowerInputText(powerInputText);
    bindings.onCallback(line, XmNactivateCallback, this, &l_VYRDlgStatusBar::PowerInputEnterAction);
    bindings.onCallback(line, XmNmodifyVerifyCallback, this, &l_VYRDlgStatusBar::PowerInputModifyVerify);
    textField::bindEditingKeys(line);
    // The modifiers are excluded, so these keys keep their other bindings when pressed with Shift,
    // Ctrl, Meta or Alt.
    textField::overrideTranslations(line, ":~Shift~Ctrl~Meta~Alt<Key>osfUp: VYRDlgPowerInputUp()\n"
                                          ":~Shift~Ctrl~Meta~Alt<Key>osfDown: VYRDlgPowerInputDown()\n"
                                          ":~Shift~Ctrl~Meta~Alt<Key>osfCancel: VYRDlgPowerInputEscape()");
    _focusThieves.add(line);
    warningColour = allocateColour(mismatchRed);

    panelButton = createButton("PowerInputButton", "PowerInputButton.icon");
    bindings.onCallback(panelButton, XmNactivateCallback, this, &l_VYRDlgStatusBar::pushButtonPressed);
    markDirty(PanelButtonDirty);
}

Widget l_VYRDlgStatusBar::createLabel(const char* suffix, unsigned char alignment) const
{
    // The blank gives the label the height of a line in the document font. As recomputing is off,
    // later texts do not change its size; showInLabel sets the message's width itself.
    const x11::String blank(" ");
    return x11::create(xmLabelWidgetClass, manager, name + suffix,
                       look::colours().add(XmNfontList, GlobalXResources.documentFont, XmNlabelString, blank,
                                           XmNrecomputeSize, False, XmNalignment, alignment));
}

Widget l_VYRDlgStatusBar::createButton(const char* suffix, const char* iconKey)
{
    const x11::String blank(" ");
    // Buttons start insensitive; update enables them when there is something behind them.
    const Widget button = x11::create(
        xmPushButtonWidgetClass, manager, name + suffix,
        look::colours().add(XmNfontList, GlobalXResources.documentFont, XmNlabelString, blank, XmNsensitive, False));
    // Loading an icon gives the letter the icon's size.
    const ScopedValue ownSize(rect, rect);
    editIconSource().names = {l_VYRDlgRsc::GetString(iconKey, ""), {}, {}, {}};
    loadIcon(button);
    return button;
}

// ---- Updating

void l_VYRDlgStatusBar::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive acrossCallbacks(*this);
    // Nothing is left to do for a new title, since UpdateText writes it into the label at once.
    takeDirty(Dirty::Title);

    if (takeDirty(Dirty::Children) || (flags & Dirty::Children)) {
        // Building a child can run callbacks that destroy the bar, hence the test before the
        // height is fitted. The test after refillFields has the same purpose.
        forEachChild([](l_VYRDialog& child) { child.Build(); });
        if (built)
            fitHeight();
    }
    // The bit is looked at but not taken, so it is still set when the base class updates.
    if (isDirty(Dirty::Visibility))
        tellWindow();
    if (takeDirty(FieldsDirty))
        refillFields();
    if (!built)
        return;
    if (takeDirty(PlacesDirty))
        resize();
    // The bit is taken first, so it is cleared even when the bar has no panel button.
    if (takeDirty(PanelButtonDirty) && panelButton)
        XtSetSensitive(panelButton, GetPowerInputFocus() != nullptr);
    XtSetSensitive(warningButton, _EasyWarningButtonSensitivity != 0);

    // The window places its bar.
    takeDirty(Dirty::Size);
    // The children have been dealt with above, so their flag is not passed on.
    l_VYRDlgBar::update(flags & ~Dirty::Children);
}

// A document is merely marked and lays itself out at its next update. A dialog does so at once, so
// it must be built, not dying and managed.
void l_VYRDlgStatusBar::tellWindow()
{
    if (fatherIs(Kind::Document))
        father->ToolBarChanged();
    else if (fatherIs(Kind::Dialog) && father->built && !father->dying && XtIsManaged(father->widget))
        static_cast<l_VYRDlgWindow*>(father)->ReLayout();
}

// ---- Messages

void l_VYRDlgStatusBar::UpdateText(const VYRUnicodeString& text)
{
    // The title holds the lasting text. With the title "Ready", a temporary "Saving" covers it
    // until an empty temporary text brings "Ready" back; when both are empty, a blank is shown.
    title = text;
    UpdateTemporaryText({});
}

void l_VYRDlgStatusBar::UpdateTemporaryText(const VYRUnicodeString& text)
{
    showInLabel(messageLabel, !text.IsNull() ? text : !title.IsNull() ? title : " ");
}

// The message lies over the power input's label, as far as its text goes. A label that sized itself would be refused
// any text longer than the bar.
void l_VYRDlgStatusBar::showInLabel(int which, const VYRUnicodeString& text)
{
    PowerInputBar::showInLabel(which, text);
    if (which != messageLabel || !x11::isLive(message))
        return;
    const int margins = 2 * x11::get<Dimension>(message, XmNmarginWidth);
    // The label becomes as wide as its text and both margins: 120 pixels of text with margins of 2
    // give 124. Its height stays.
    x11::resize(message, XmStringWidth(GlobalXResources.documentFont, x11::String(text)) + margins,
                x11::sizeOf(message).height);
}

void l_VYRDlgStatusBar::warningButtonPressed()
{
    if (!refusedByRecord("Pop-up") && theApplication())
        theApplication()->DisplayEasyWarningHistory();
}

// ---- Layout

std::vector<l_VYRDialog*> l_VYRDlgStatusBar::embeddedControls() const
{
    // Children that are not built have no size to count yet. The order found here is the order
    // from left to right in the bar.
    std::vector<l_VYRDialog*> controls;
    for (l_VYRDialog* child : childLetters())
        if (child->built && child->isAnyOf(Kind::Control, Kind::Frame))
            controls.push_back(child);
    return controls;
}

// The thickness on one side; callers take it twice.
int l_VYRDlgStatusBar::frameEdge() const
{
    return x11::get<Dimension>(frame, XmNborderWidth) + x11::get<Dimension>(frame, XmNshadowThickness);
}

int l_VYRDlgStatusBar::contentsHeight() const
{
    int height = 0;
    for (const Widget part : x11::childrenOf(manager))
        height = std::max(height, x11::sizeOf(part).height);
    return height;
}

void l_VYRDlgStatusBar::fitHeight()
{
    // Controls stand beside the frame, so its edge is not added to them. A tallest part of 24 with
    // an edge of 2 gives 28, and a control 30 high raises the bar to 30.
    rect.height = contentsHeight() + 2 * frameEdge();
    for (l_VYRDialog* control : embeddedControls())
        rect.height = std::max(rect.height, rectOf(*control).height);
    x11::resize(widget, x11::sizeOf(widget).width, rect.height);
    // Called directly, because a widget whose size did not change gets no resize callback although
    // its contents may need new places.
    resize();
    tellWindow();
}

void l_VYRDlgStatusBar::ChildMoved()
{
    // The bar itself places its controls while it resizes.
    if (built && !resizing)
        invalidate(PlacesDirty);
}

void l_VYRDlgStatusBar::resize()
{
    // Placing the controls can lead back here, and the guard also keeps ChildMoved from asking for
    // another round.
    if (resizing || !built)
        return;
    const ScopedValue guard(resizing, true);
    const BSize size = x11::sizeOf(widget);
    const std::vector<l_VYRDialog*> controls = embeddedControls();
    rect.width = size.width;

    // The controls keep their widths and the frame gets the rest. In a bar 800 wide with controls
    // of 100 and 60, the frame takes 640 and the controls start at 640 and 740.
    int frameWidth = size.width;
    for (l_VYRDialog* control : controls)
        frameWidth -= rectOf(*control).width;
    int x = frameWidth;
    for (l_VYRDialog* control : controls) {
        const DRECT own = rectOf(*control);
        control->SetRectPosition(x, (size.height - own.height) / 2, 0, 0);
        x += own.width;
    }

    // When the controls leave no width, the frame and everything in it disappear.
    x11::setManaged(frame, frameWidth >= 1);
    x11::resize(frame, frameWidth, size.height);
    arrangeContents({frameWidth - 2 * frameEdge(), size.height - 2 * frameEdge()});
}

void l_VYRDlgStatusBar::arrangeContents(BSize inside)
{
    const auto put = [&](Widget part, int x, int width) {
        const int height = x11::sizeOf(part).height;
        // Centres the part at its own height, with an odd pixel going above it: a part of 20 in a
        // height of 25 starts at 3.
        x11::configure(part, {x, (inside.height - height + 1) / 2, width, height});
    };
    // Works from the right edge inwards: warning button, panel button, input line. With 600
    // pixels, two buttons of 20 and a line of 300 they start at 580, 560 and 260, which leaves the
    // prompt 260.
    int right = inside.width;
    for (const Widget part : {warningButton.get(), panelButton.get(), line.get()}) {
        right -= x11::sizeOf(part).width;
        put(part, right, x11::sizeOf(part).width);
    }
    put(prompt, 0, right);
    put(message, 0, x11::sizeOf(message).width);

    // Raising works on X windows, which do not exist until the manager is realized.
    if (!XtIsRealized(manager))
        return;
    // The order sets what covers what. The message comes to lie above the prompt, which is not
    // raised, and a long message runs beneath the line and the buttons raised after it.
    for (const Widget part : {message.get(), line.get(), panelButton.get(), warningButton.get()})
        x11::raise(part);
}
