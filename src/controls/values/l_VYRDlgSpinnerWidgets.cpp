// The spinner's field and arrows, and the repeat of a held arrow.

#include "controls/values/l_VYRDlgSpinner.h"

#include "application/Actions.h"
#include "controls/editor/TextField.h"
#include "controls/values/Printed.h"
#include "core/GlobalXResources.h"
#include "core/WidgetToDestroy.h"
#include "windows/l_VYRDlgWindow.h"
#include "x11/Geometry.h"
#include "x11/Transfers.h"
#include "x11/Widgets.h"

#include <Xm/ArrowB.h>
#include <Xm/Text.h>

using namespace std::chrono_literals;

namespace {

constexpr int gapBeforeArrows = 5;

template <void (l_VYRDlgSpinner::*step)()>
void stepAction(Widget field, XEvent*, String*, Cardinal*)
{
    if (auto* spinner = dynamic_cast<l_VYRDlgSpinner*>(l_VYRDialog::fromWidget(field)))
        (spinner->*step)();
}

const ActionBinding upAction{Action::SpinnerUp, stepAction<&l_VYRDlgSpinner::VYRDlgSpinnerUp>};
const ActionBinding downAction{Action::SpinnerDown, stepAction<&l_VYRDlgSpinner::VYRDlgSpinnerDown>};

} // namespace

void l_VYRDlgSpinner::Build()
{
    if (father && beginBuild()) {
        settledText = {};
        showsUndefined = false;
        createField();
        createArrow(up, "Up", XmARROW_UP, 14);
        createArrow(down, "Dn", XmARROW_DOWN, 15);
        measure();
        takeDirty(WidthDirty);
        markDirty(Dirty::Visibility | Dirty::Position | ValueDirty |
                  (holdsText() && !currentText.IsNull() && !isDirty(ValueDirty) ? TextDirty : 0) |
                  (hasStyle(VYRDlgUndefined) ? Dirty::Sensitivity : 0));
    }
    update(0);
}

void l_VYRDlgSpinner::createField()
{
    const XResourceTable& look = GlobalXResources;
    adoptWidget(x11::create(xmTextWidgetClass, father->GetBaseWidget(0), name, XmNbackground, look.editorBackground,
                            XmNforeground, look.editorForeground, XmNfontList, look.editorFont, XmNeditable,
                            isEditable(), XmNcursorPositionVisible, isEditable()));
    textField::setColumns(widget, visibleWidth);
    InstallFocusHandler();
    const Widget field = widget;
    bindings.onCallback(field, XmNmodifyVerifyCallback, this, &l_VYRDlgSpinner::spinnerModifyVerify);
    bindings.onCallback(field, XmNactivateCallback, this, &l_VYRDlgSpinner::spinnerActivate);
    bindings.onCallback(field, XmNlosingFocusCallback, [this, field] {
        XmTextSetHighlight(field, 0, XmTextGetLastPosition(field), XmHIGHLIGHT_NORMAL);
        spinnerActivate();
    });
    if (isEditable()) {
        // Motif gives the focus to the field that a middle click pastes into inside that paste, and selecting then
        // would take the primary selection from the text that it pastes from: Xt frees its record of a selection that
        // changes hands during a paste from it, though other requests for it still use it.
        bindings.onCallback(field, XmNfocusCallback, [field] {
            if (x11::receivesTransfer(field))
                return;
            textField::select(field, 0, XmTextGetLastPosition(field));
            XmTextSetHighlight(field, 0, XmTextGetLastPosition(field), XmHIGHLIGHT_SELECTED);
        });
        textField::bindEditingKeys(field);
    }
    textField::overrideTranslations(field, ":~Shift~Ctrl~Meta~Alt<Key>osfUp: VYRDlgSpinnerUp()\n"
                                           ":~Shift~Ctrl~Meta~Alt<Key>osfDown: VYRDlgSpinnerDown()");
}

void l_VYRDlgSpinner::createArrow(Arrow& arrow, const char* suffix, unsigned char direction, int side)
{
    arrow.widget =
        x11::create(xmArrowButtonWidgetClass, XtParent(widget), name + suffix,
                    documentLook().add(XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNtraversalOn, False,
                                       XmNarrowDirection, direction, XmNwidth, side, XmNheight, side));
    standBehind(arrow.widget);
    bindings.onCallback(arrow.widget, XmNarmCallback, [this, &arrow] { arrowPressed(arrow); });
    bindings.onCallback(arrow.widget, XmNdisarmCallback, this, &l_VYRDlgSpinner::arrowReleased);
    InstallFurtifHelpHandler(arrow.widget);
    InstallFocusHandler(arrow.widget);
}

void l_VYRDlgSpinner::measure()
{
    const BSize field = x11::sizeOf(widget);
    fieldHeight = field.height;
    arrowSize = x11::sizeOf(down.widget);
    rect.width = field.width + gapBeforeArrows + arrowSize.width;
    rect.height = std::max(2 * arrowSize.height, field.height);
}

void l_VYRDlgSpinner::destroyArrows()
{
    arrowReleased();
    for (Arrow* arrow : {&up, &down})
        destroyWidgetLater(std::exchange(arrow->widget, nullptr));
}

void l_VYRDlgSpinner::UnBuild()
{
    destroyArrows();
    l_VYRDlgControl::UnBuild();
}

void l_VYRDlgSpinner::widgetDestroyed()
{
    destroyArrows();
    l_VYRDlgControl::widgetDestroyed();
}

void l_VYRDlgSpinner::manage()
{
    l_VYRDlgControl::manage();
    for (const Arrow* arrow : {&up, &down})
        x11::setManaged(arrow->widget, true);
}

void l_VYRDlgSpinner::unmanage()
{
    l_VYRDlgControl::unmanage();
    for (const Arrow* arrow : {&up, &down})
        x11::setManaged(arrow->widget, false);
}

/// A first focus that a paste brings only ends the initial selection, for the same reason as in the focus callback.
void l_VYRDlgSpinner::focus(XEvent* event)
{
    if (built && event->type == FocusIn && isEditable() && std::exchange(firstFocusPending, false) &&
        !x11::receivesTransfer(widget))
        textField::selectToEndOfLine(widget);
    l_VYRDlgControl::focus(event);
}

void l_VYRDlgSpinner::update(unsigned long flags)
{
    if (!built)
        return;
    const KeepAlive keep(*this);
    takeDirty(Dirty::Title | ArrowsDirty);
    markDirty(flags & (Dirty::ValueFormat | Dirty::Position));
    const bool moves = isDirty(Dirty::Position | Dirty::Size | Dirty::Father | WidthDirty);

    if (isEditable() && isDirty(Dirty::Visibility | Dirty::Sensitivity))
        ModifyPowerInput();
    if (takeDirty(Dirty::ValueFormat) && holdsDouble()) {
        followCurrentUnit();
        markDirty(showsUndefined ? 0 : ValueDirty);
    }
    if (takeDirty(Dirty::Sensitivity))
        applySpinnerSensitivity();
    if (takeDirty(ValueDirty) && !isDirty(TextDirty))
        showValue();
    if (takeDirty(TextDirty)) {
        showText(currentText);
        floats.value = floatOf(currentText);
    }
    applyArrowSensitivity(up);
    applyArrowSensitivity(down);
    if (takeDirty(WidthDirty)) {
        textField::setColumns(widget, visibleWidth);
        measure();
    }
    // The base gives the whole rectangle to a field that it moves under a new father.
    const bool resizes = takeDirty(Dirty::Size) || isDirty(Dirty::Father);
    l_VYRDlgControl::update(flags);
    if (resizes && built)
        resizeParts();
    if (moves && built)
        placeParts();
}

void l_VYRDlgSpinner::applySpinnerSensitivity()
{
    XtSetSensitive(widget, IsGloballySensitive());
    if (!hasStyle(VYRDlgUndefined) || !IsGloballySensitive()) {
        // A text spinner that has been given no text shows its value.
        markDirty(holdsText() && !isDirty(ValueDirty) ? TextDirty : ValueDirty);
        return;
    }
    takeDirty(TextDirty | ValueDirty);
    showText({});
    showsUndefined = true;
}

void l_VYRDlgSpinner::showValue()
{
    if (holdsDouble()) {
        showText(textOfValue(doubles.value));
        up.enabled = doubles.value < doubles.maximum;
        down.enabled = doubles.value > doubles.minimum;
        return;
    }
    showText(printed(format.c_str(), static_cast<double>(floats.value)));
    if (holdsFloat()) {
        up.enabled = floats.value < floats.high;
        down.enabled = floats.value > floats.low;
    }
}

void l_VYRDlgSpinner::showText(const VYRUnicodeString& text)
{
    currentText = text;
    showsUndefined = false;
    textField::setContent(widget, text);
    settledText = textField::contentOf(widget);
}

void l_VYRDlgSpinner::applyArrowSensitivity(Arrow& arrow)
{
    const bool sensitive = arrow.enabled && !showsUndefined && IsGloballySensitive();
    if (!sensitive && held == &arrow)
        letGoOfArrow();
    if (arrow.widget)
        XtSetSensitive(arrow.widget, sensitive);
}

void l_VYRDlgSpinner::resizeParts()
{
    x11::resize(widget, rect.width - arrowSize.width - gapBeforeArrows, fieldHeight);
    for (const Arrow* arrow : {&up, &down})
        x11::resize(arrow->widget, arrowSize.width, arrowSize.height);
}

void l_VYRDlgSpinner::placeParts()
{
    for (const Arrow* arrow : {&up, &down})
        if (arrow->widget && XtParent(arrow->widget) != XtParent(widget))
            ReparentWidget(arrow->widget, XtParent(widget), 1);
    const int arrowX = position.x + rect.width - arrowSize.width, middle = position.y + rect.height / 2;
    x11::move(widget, position.x, position.y + (rect.height - fieldHeight) / 2);
    x11::move(up.widget, arrowX, middle - arrowSize.height);
    x11::move(down.widget, arrowX, middle - 1);
}

void l_VYRDlgSpinner::arrowPressed(Arrow& arrow)
{
    const KeepAlive keep(*this);
    NewWindowOnScreen = 0;
    held = &arrow;
    step(arrow);
    if (held)
        repeatTimer.start(200ms, [this] { arrowTimerProc(); });
}

void l_VYRDlgSpinner::arrowReleased()
{
    held = nullptr;
    repeatTimer.cancel();
}

void l_VYRDlgSpinner::arrowTimerProc()
{
    if (held && held->enabled && !NewWindowOnScreen && AnalyseTheCursorPosition())
        arrowPressed(*held);
    else
        letGoOfArrow();
}

/// Whether button 1 is still down over the held arrow.
bool l_VYRDlgSpinner::AnalyseTheCursorPosition() const
{
    const Widget arrow = held->widget;
    if (!arrow || !XtIsRealized(arrow))
        return false;
    Window root = None, child = None;
    int unused = 0;
    unsigned buttons = 0;
    XQueryPointer(XtDisplay(arrow), XtWindow(XtParent(arrow)), &root, &child, &unused, &unused, &unused, &unused,
                  &buttons);
    return child == XtWindow(arrow) && (buttons & Button1Mask);
}

/// The release never reaches an arrow that is insensitive or behind a modal window, which would stay pressed in.
void l_VYRDlgSpinner::letGoOfArrow()
{
    const Widget arrow = held ? held->widget.get() : nullptr;
    arrowReleased();
    if (arrow && XtIsRealized(arrow))
        XtCallActionProc(arrow, "Disarm", nullptr, nullptr, 0);
}
