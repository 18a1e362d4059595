/*
 * Draws a progress bar as a push button inside a form, with the button's right edge attached at a
 * percentage of the form's width. The setters only change numbers, mark RangeAndValue dirty and
 * ask the father for a global update; update then turns the numbers into the attachment. While
 * built is false update returns at once, so values set before Build wait in the fields until Build
 * has made the widgets.
 */
#include "controls/values/l_VYRDlgProgress.h"

#include "x11/String.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/PushB.h>

l_VYRDlgProgress::l_VYRDlgProgress(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    rect.width = 350;
    rect.height = 30;
}

void l_VYRDlgProgress::Build()
{
    if (father && beginBuild()) {
        adoptWidget(x11::create(xmFrameWidgetClass, father->GetBaseWidget(0), name,
                                documentLook().add(XmNshadowType, XmSHADOW_IN)));
        createIndicator();
        markDirty(Dirty::Size | Dirty::RangeAndValue | Dirty::Visibility);
    }
    update(0);
}

void l_VYRDlgProgress::createIndicator()
{
    const Widget form =
        x11::create(xmFormWidgetClass, widget, name + "Form",
                    documentLook().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNresizePolicy, XmRESIZE_NONE));
    RemoveBulletinBoardCallback(form);
    const x11::String noText("");
    indicator =
        x11::create(xmPushButtonWidgetClass, form, name + "Button",
                    documentLook().add(XmNmarginWidth, 0, XmNmarginHeight, 0, XmNlabelString, noText, XmNtraversalOn,
                                       False, XmNhighlightThickness, 0, XmNtopAttachment, XmATTACH_FORM,
                                       XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                                       XmNrightAttachment, XmATTACH_POSITION, XmNrightPosition, 1));
    // Right of the button the form itself shows through, so it takes the button's arm colour to
    // stand out as the part not yet done.
    x11::set(form, XmNbackground, x11::get<Pixel>(indicator, XmNarmColor));
    XtManageChild(indicator);
    XtManageChild(form);

    const auto swallow = [](Widget, XEvent*, Boolean* continueDispatch) { *continueDispatch = False; };
    // Clearing continueDispatch in a handler that runs first keeps the press from the button's own
    // translations, so a click does not arm it.
    bindings.onEvent(indicator, ButtonPressMask, swallow, {.first = true});
}

void l_VYRDlgProgress::update(unsigned long flags)
{
    if (!built)
        return;
    takeDirty(Dirty::Title);
    const bool moved = takeDirty(Dirty::RangeAndValue);
    // With a range of 20 to 70 and progress 45 this gives 25 * 100 / 50 = 50. At the minimum the
    // result 0 is raised to 1, so the button keeps some width. The product is taken in long long
    // because a wide range times 100 does not fit an int.
    if (moved)
        x11::set(indicator, XmNrightPosition,
                 std::max((static_cast<long long>(progress) - minimum) * 100 / span(), 1LL));
    const KeepAlive keep(*this);
    l_VYRDlgControl::update(flags);
    if (moved && built && XtIsRealized(widget)) {
        // Repaints and sends the requests now, so that the bar moves even if the program works on
        // without returning to its event loop.
        XmUpdateDisplay(widget);
        XFlush(XtDisplay(widget));
    }
}

void l_VYRDlgProgress::refreshProgress()
{
    if (built && father)
        father->globalUpdate(0);
}

void l_VYRDlgProgress::SetVisibility(unsigned long visibility)
{
    const KeepAlive keep(*this);
    l_VYRDlgControl::SetVisibility(visibility);
    markDirty(Dirty::RangeAndValue);
    refreshProgress();
}

void l_VYRDlgProgress::SetRange(int newMinimum, int newMaximum)
{
    if (newMinimum >= newMaximum)
        return;
    minimum = newMinimum;
    maximum = newMaximum;
    // The new range must be stored first, because SetStep and moveTo both measure against it. From
    // 0 to 100 with step 10 and progress 80, a change to 0 to 5 leaves step 5 and progress 5.
    SetStep(step);
    moveTo(progress);
}

void l_VYRDlgProgress::GetRange(int* minimumOut, int* maximumOut) const
{
    if (minimumOut && maximumOut) {
        *minimumOut = minimum;
        *maximumOut = maximum;
    }
}

void l_VYRDlgProgress::SetStep(int newStep)
{
    // Only the upper side is limited: a negative step passes, and StepIt then moves the bar back.
    step = static_cast<int>(std::min<long long>(newStep, span()));
}

void l_VYRDlgProgress::moveTo(long long target)
{
    progress = static_cast<int>(std::clamp<long long>(target, minimum, maximum));
    markDirty(Dirty::RangeAndValue);
    refreshProgress();
}
