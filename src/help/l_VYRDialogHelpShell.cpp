// The pop-ups that show a tooltip, a long help or an easy warning.

#include "help/HelpShell.h"

#include "VYRDlgServices.h"
#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "core/l_VYRDialog.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"
#include "x11/Pointer.h"
#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <string_view>

// Holds the one pop-up that stays, for a long help or an easy warning. Tooltips come from the same
// CreateHelpShell but are kept by their caller, so closeHelpShell does not touch them.
x11::WidgetRef HelpShell;
// Set together with HelpShell, but also cleared on its own when an object loses the focus;
// ActivateAccelerator reads it to name the current long help.
l_VYRDialog* LongHelpOwner = nullptr;

// Filled by initBulle, which has to run before the first pop-up is created.
Visual* VYRDialogShortHelpOvlVisual;
int VYRDialogShortHelpOvlDepth;
Colormap VYRDialogShortHelpOvlColormap;
Pixel VYRDialogShortHelpOvlBackground, VYRDialogShortHelpOvlForeground, VYRDialogMoreInfoOvlForeground;

namespace {

// Names the widget of the link line; keepAsHelpShell finds it by this name and isMoreInfoLine
// recognises it.
constexpr const char* moreInfoName = "MoreInfo";

/// Places and sizes of pop-ups include this line around them.
constexpr int border = 1;

/// The top child of a pop-up's shell, and the size that the pop-up needs.
struct Contents {
    // A text of 100 by 20 pixels gives a size of 102 by 22. popUp takes the border off again
    // before it sizes the shell, because X counts a border outside the width and height.
    Contents(Widget top, BSize inner) : top(top), size{inner.width + 2 * border, inner.height + 2 * border} {}

    Widget top;
    BSize size;
};

Pixel inHelpColormap(Pixel pixel)
{
    // Without an overlay the help shares the application's colormap. When nobody can store into that, allocating a
    // colour of its own gives the same pixel back, and costs two round trips.
    l_VYRInteractiveApplication* application = theApplication();
    const Visual* visual = application->GetVisual(0);
    // An unknown visual counts as PseudoColor, hence as writable, so the colour is then allocated.
    const int visualClass = visual ? visual->c_class : PseudoColor;
    const bool readOnly = visualClass == TrueColor || visualClass == StaticColor || visualClass == StaticGray;
    if (VYRDialogShortHelpOvlColormap == application->GetColormap() && readOnly)
        return pixel;
    // Looks up the components in the application's colormap and allocates them in the help's,
    // since a pixel value has a meaning only within one colormap.
    XColor colour{};
    colour.pixel = pixel;
    XQueryColor(VYRDialogDisplay, application->GetColormap(), &colour);
    XAllocColor(VYRDialogDisplay, VYRDialogShortHelpOvlColormap, &colour);
    return colour.pixel;
}

Widget createShell(Widget owner)
{
    // While a dialog is modal, Xt gives clicks only to what lies below it, and the pop-up has to get the one that
    // closes it.
    const bool belowOwner = x11::isLive(owner) && VYRDlgAModalWindowIsDisplayed();
    // Visual, depth and colormap have to match one another: the server refuses a window whose
    // visual differs from its parent's without a fitting depth and colormap.
    const x11::Args args(XmNmwmDecorations, 0, XmNmwmFunctions, 0, XmNborderWidth, border, XmNvisual,
                         VYRDialogShortHelpOvlVisual, XmNdepth, VYRDialogShortHelpOvlDepth, XmNcolormap,
                         VYRDialogShortHelpOvlColormap);
    return XtCreatePopupShell("HelpShell", overrideShellWidgetClass,
                              belowOwner ? x11::shellOf(owner) : l_VYRDialog::GetApplicationWidget(), args.data(),
                              args.size());
}

Widget createLabel(Widget parent, const char* name, const VYRUnicodeString& text,
                   Pixel foreground = VYRDialogShortHelpOvlForeground)
{
    const Widget label = x11::create(xmLabelWidgetClass, parent, name, XmNbackground, VYRDialogShortHelpOvlBackground,
                                     XmNforeground, foreground, XmNrenderTable, GlobalXResources.shortHelpFont,
                                     XmNlabelString, x11::String(text), XmNalignment, XmALIGNMENT_BEGINNING);
    XtManageChild(label);
    return label;
}

Contents createPlainContents(Widget shell, const VYRUnicodeString& text)
{
    const Widget label = createLabel(shell, "", text);
    return {label, x11::sizeOf(label)};
}

Contents createContentsWithMoreInfo(Widget shell, const VYRUnicodeString& text)
{
    const Widget form = x11::create(xmFormWidgetClass, shell, "LongHelpAndMoreInfo", XmNbackground,
                                    VYRDialogShortHelpOvlBackground, XmNforeground, VYRDialogShortHelpOvlForeground,
                                    XmNmarginWidth, 0, XmNmarginHeight, 0, XmNshadowThickness, 0);
    const bool isLocalised = Static && !Static->moreInfoLabel.IsNull();
    const Widget help = createLabel(form, "LongHelp", text);
    const Widget link =
        createLabel(form, moreInfoName, isLocalised ? Static->moreInfoLabel : "Click for more information ...",
                    VYRDialogMoreInfoOvlForeground);
    // Both sizes are taken before the attachments can stretch the lines. Lines of 200 by 40 and
    // 150 by 15 need 200 by 55, and the border makes it 202 by 57.
    const BSize upper = x11::sizeOf(help), lower = x11::sizeOf(link);

    x11::set(help, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
             XmATTACH_FORM);
    x11::set(link, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, help, XmNleftAttachment, XmATTACH_FORM,
             XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM);
    XtManageChild(form);
    return {form, {std::max(upper.width, lower.width), upper.height + lower.height}};
}

/// Around the pointer or below it, wholly on the screen; at the bottom of the screen above the pointer instead.
DRECT placeAtPointer(BSize size, bool centred, Screen* screen)
{
    constexpr int distanceBelow = 15, distanceAbove = 5;
    const x11::PointerState pointer = x11::queryPointer(DisplayOfScreen(screen));
    const int screenWidth = WidthOfScreen(screen), screenHeight = HeightOfScreen(screen);

    // The width is cut to the screen, which also keeps the upper bound of the clamp below from
    // going under 0.
    DRECT place{0, 0, std::min(size.width, screenWidth), size.height};
    place.x = std::clamp(pointer.x - size.width / 2, 0, screenWidth - place.width);
    place.y = std::max(centred ? pointer.y - size.height / 2 : pointer.y + distanceBelow, 0);
    if (place.y + place.height > screenHeight) {
        place.y = screenHeight - place.height;
        // Moved up to fit, the pop-up would now cover the pointer, so it goes above it. On a
        // screen 1000 high, an uncentred pop-up of 50 with the pointer at 980 starts at 995, moves
        // to 950 and ends at 925.
        if (pointer.y > place.y)
            place.y = pointer.y - place.height - distanceAbove;
        if (place.y < 0) {
            place.y = 0;
            place.height = screenHeight;
        }
    }
    return place;
}

/// At the bottom right corner of the document's work area.
DRECT placeInCorner(BSize size, l_VYRDialog* document)
{
    DRECT place{0, 0, size.width, size.height};
    if (!document)
        return place;
    constexpr int margin = 10, overhang = 20;
    document->GetRectPosition(&place.x, &place.y);
    const Widget client = VYRDlgClientMDIWidget;
    // With the document at 100 and a client 800 wide at offset 5, a pop-up of 202 goes to 693,
    // which leaves 10 free at the right edge. Downwards it reaches 20 past the client's lower
    // edge.
    place.x += x11::get<Position>(client, XmNx) + x11::sizeOf(client).width - size.width - margin;
    place.y += x11::get<Position>(client, XmNy) + x11::sizeOf(client).height - size.height + overhang;
    place.x = place.x > 0 ? place.x : margin;
    place.y = place.y > 0 ? place.y : margin;
    return place;
}

/// Answers the contents, or null when they have no height to show.
Widget popUp(Widget contents, const DRECT& place)
{
    const Widget shell = XtParent(contents);
    // What is only border has nothing to show, and the shell goes too, since the caller gets no
    // handle to it.
    if (place.height <= 2 * border) {
        XtDestroyWidget(shell);
        return nullptr;
    }
    x11::set(shell, XmNx, x11::toPosition(place.x), XmNy, x11::toPosition(place.y), XmNwidth,
             x11::toDimension(place.width - 2 * border), XmNheight, x11::toDimension(place.height - 2 * border));
    XtPopup(shell, XtGrabNone);
    return contents;
}

void HelpFocusEH(Widget, XtPointer, XEvent* event, Boolean*)
{
    // The focus mask brings FocusIn as well, which must not close the pop-up.
    if (event->type == FocusOut || event->type == ButtonPress)
        closeHelpShell();
}

/// Makes a new pop-up the one that stays until the next click.
void keepAsHelpShell(Widget contents, l_VYRDialog* owner)
{
    if (!contents)
        return;
    // Overwrites the reference, so callers run closeHelpShell first to take down the previous
    // pop-up.
    HelpShell = XtParent(contents);
    LongHelpOwner = owner;
    XtAddEventHandler(HelpShell, FocusChangeMask, False, HelpFocusEH, nullptr);
    XtAddEventHandler(contents, ButtonPressMask, False, HelpFocusEH, nullptr);
    // Each line gets its own presses, so that the event filter can tell which was clicked.
    for (const char* line : {"LongHelp", moreInfoName}) {
        if (const Widget label = XtNameToWidget(contents, line))
            XtAddEventHandler(label, ButtonPressMask, False, HelpFocusEH, nullptr);
    }
}

} // namespace

void closeHelpShell()
{
    HelpShell.destroy();
    LongHelpOwner = nullptr;
}

bool isMoreInfoLine(Widget widget)
{
    // The name alone is not enough, as another widget may bear it; the line also has to be in the
    // pop-up that is open now.
    return HelpShell && x11::shellOf(widget) == HelpShell && std::string_view(XtName(widget)) == moreInfoName;
}

void l_VYRDialog::initBulle()
{
    if (!GetApplicationDisplay())
        return;
    // These three come first: inHelpColormap compares and allocates in the colormap that is set
    // here.
    VYRDialogShortHelpOvlVisual = GetOvlVisual();
    VYRDialogShortHelpOvlDepth = GetOvlDepth();
    VYRDialogShortHelpOvlColormap = GetOvlColormap();
    VYRDialogShortHelpOvlBackground = inHelpColormap(GlobalXResources.shortHelpBackground);
    VYRDialogShortHelpOvlForeground = inHelpColormap(GlobalXResources.shortHelpForeground);
    VYRDialogMoreInfoOvlForeground = inHelpColormap(GlobalXResources.longHelpMoreInfo);
}

Widget l_VYRDialog::CreateHelpShell(const VYRUnicodeString& text, int centred, unsigned char moreInfo)
{
    if (text.IsNull() || !GetApplicationWidget())
        return nullptr;
    const Widget shell = createShell(widget);
    // The link needs a long help id to lead to; without one, only the text is shown.
    const Contents contents = moreInfo && !helpTexts().longHelpId.IsNull() ? createContentsWithMoreInfo(shell, text)
                                                                           : createPlainContents(shell, text);
    // The answer is the top child rather than the shell, which callers reach with XtParent and
    // have to close themselves.
    return popUp(contents.top, placeAtPointer(contents.size, centred, XtScreen(shell)));
}

void l_VYRDialog::VYRDlgHelp()
{
    // Without a text a notification goes out instead, and no pop-up is opened or closed here.
    const VYRUnicodeString* text = GetNearestLongHelp();
    if (!text) {
        Advise(sharedNotification<VYRDlgHelpNotification>());
        return;
    }
    closeHelpShell();
    keepAsHelpShell(CreateHelpShell(*text, 1, 1), this);
}

void l_VYRDialog::PrivateEasyWarning()
{
    closeHelpShell();
    keepAsHelpShell(PrivateCreateEasyWarning(0, 0), this);
}

Widget l_VYRDialog::PrivateCreateEasyWarning(int, unsigned char)
{
    const VYRUnicodeString& easyWarning = helpTexts().easyWarning;
    if (easyWarning.IsNull() || !GetApplicationWidget())
        return nullptr;
    // No owner is given, so the pop-up hangs below the application's widget even while a dialog is
    // modal.
    const Contents contents = createPlainContents(createShell(nullptr), easyWarning);
    return popUp(contents.top, placeInCorner(contents.size, GetDocumentWindow()));
}
