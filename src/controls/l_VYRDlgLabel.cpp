/*
 * Shows a title or an icon in a Motif label, with a frame around it if the style asks for one.
 * Build() makes the widgets and takes their first size; later changes come through update(), where
 * a new title either resizes the label and tells the father, or moves a label of fixed size within
 * its grid cell. With a frame, `widget` is the frame and labelWidget its child, so sizes measured
 * on the label need the frame's allowance added.
 */
#include "controls/l_VYRDlgLabel.h"

#include "VYRDlgLabel.h"
#include "layout/l_VYRDlgTab.h"
#include "x11/String.h"

#include <Xm/Frame.h>
#include <Xm/Label.h>

namespace {

using Grid = VYRDlgGridConstraints;

// The side, in pixels, of a label whose title is a single space.
constexpr int spacerSize = 4;

} // namespace

l_VYRDlgLabel::l_VYRDlgLabel(l_VYRDialog* father, const VYRString& name, VYRDialog* envelope, unsigned long given)
    : l_VYRDlgControl(father, name, envelope, given)
{
    const unsigned long justification = given & (VYRDlgLabelLeft | VYRDlgLabelCenter | VYRDlgLabelRight);
    // Only centre alone or right alone is kept; no justification, or several at once, gives left.
    style |= justification == VYRDlgLabelCenter || justification == VYRDlgLabelRight ? justification : VYRDlgLabelLeft;
    style |= given & VYRDlgLabelFramed;
}

void l_VYRDlgLabel::Build()
{
    if (beginBuild()) {
        createWidgets();
        InstallDestroyHandler();
        InstallFurtifHelpHandler(labelWidget);

        // The widget was made with its title; only an icon, which comes in the update, needs it measured again.
        const bool isSpacer = title == " ";
        // Dropping the flag keeps showTitle() from running in the first update. For a spacer it
        // would measure the blank text and undo the small size set below.
        if (isSpacer || !isDirty(Dirty::Icon))
            takeDirty(Dirty::Title);
        takeSizeOf(labelWidget);
        if (isSpacer)
            rect.width = rect.height = spacerSize;
        rect.width += frameAllowance();
        rect.height += frameAllowance();
        markDirty(Dirty::Size);
    }
    update(0);
}

void l_VYRDlgLabel::createWidgets()
{
    const bool framed = hasStyle(VYRDlgLabelFramed);
    Widget parent = father->GetBaseWidget(0);
    if (framed)
        parent =
            x11::create(xmFrameWidgetClass, parent, name + "Frame", documentLook().add(XmNshadowType, XmSHADOW_IN));
    labelWidget = x11::create(xmLabelWidgetClass, parent, name,
                              documentLook().add(XmNalignment, alignment(), XmNlabelString, x11::String(title)));
    widget = framed ? parent : labelWidget.get();
    // The frame hides the label from whoever manages `widget`, so the label has to be managed
    // here.
    if (framed)
        XtManageChild(labelWidget);
}

unsigned char l_VYRDlgLabel::alignment() const
{
    if (hasStyle(VYRDlgLabelCenter))
        return XmALIGNMENT_CENTER;
    return hasStyle(VYRDlgLabelRight) ? XmALIGNMENT_END : XmALIGNMENT_BEGINNING;
}

// The frame's border and shadow count on both sides: a border of 0 and a shadow of 2 add 4 pixels
// to each dimension.
int l_VYRDlgLabel::frameAllowance() const
{
    if (!hasStyle(VYRDlgLabelFramed))
        return 0;
    return 2 * (x11::get<Dimension>(widget, XmNborderWidth) + x11::get<Dimension>(widget, XmNshadowThickness));
}

void l_VYRDlgLabel::SetRectDimensions(int x, int y, int height, int width, int immediate, unsigned char priority)
{
    // A size set from outside stops the label from following its title. In a bar the call does not
    // have that effect.
    if (!fatherIs(Kind::Bar))
        sizeFixed = true;
    l_VYRDlgControl::SetRectDimensions(x, y, height, width, immediate, priority);
}

void l_VYRDlgLabel::update(unsigned long flags)
{
    if (!built || !father)
        return;
    // The icon goes first, because showTitle() measures the label with what it then holds.
    if (takeDirty(Dirty::Icon))
        loadIcon(labelWidget);
    if (takeDirty(Dirty::Title))
        showTitle();
    l_VYRDlgControl::update(flags);
}

void l_VYRDlgLabel::showTitle()
{
    x11::set(labelWidget, XmNlabelString, x11::String(title));
    if (!sizeFixed) {
        const BSize size = naturalSize();
        const bool resized = size.width != rect.width || size.height != rect.height;
        rect.width = size.width;
        rect.height = size.height;
        // A father that places its children by their sizes has to make room.
        if (resized)
            father->ChildMoved();
    } else if (father->hasStyle(VYRDlgGridLayout)) {
        placeInCell();
    }
    // Marked even when the size is unchanged, since Motif's label may have resized itself to the
    // new string.
    markDirty(Dirty::Size);
}

// The widget's own size will not do: its parent may have refused it the room.
BSize l_VYRDlgLabel::naturalSize() const
{
    XtWidgetGeometry preferred{};
    XtQueryGeometry(labelWidget, nullptr, &preferred);
    return {preferred.width + frameAllowance(), preferred.height + frameAllowance()};
}

void l_VYRDlgLabel::placeInCell()
{
    l_VYRDlgTab* line = getFirstTab(Orientation::Horizontal);
    const ComponentInfo* record = line ? line->getComponentInfo(this) : nullptr;
    // Without a record of its cell the label stays where it is.
    if (!record)
        return;

    const DRECT cell = record->rect;
    const BSize wanted = naturalSize();
    rect.width = wanted.width;
    // The height is held to the cell's, but the width may exceed it.
    rect.height = std::min(wanted.height, cell.height);

    const unsigned justification = gridConstraints.justification;
    constexpr unsigned centred = Grid::AttachedToAllSides | Grid::ConstantWidth | Grid::ConstantHeight;
    // Centring needs all of these bits, and is tested first because it includes attachment to the
    // sides tested below. In a cell at 100 that is 80 wide, a label of 30 goes to 125 when
    // centred, 150 at the right and 100 at the left. Otherwise x stays, and y is not touched in
    // any case.
    if ((justification & centred) == centred)
        rect.x = cell.x + (cell.width - rect.width) / 2;
    else if (justification & Grid::AttachedToRight)
        rect.x = cell.x + cell.width - rect.width;
    else if (justification & Grid::AttachedToLeft)
        rect.x = cell.x;
    markDirty(Dirty::Position);
}
