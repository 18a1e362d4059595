// The rows of colours, line types and bitmaps, and the chosen one in the closed combo.

#include "controls/combo/l_VYRDlgCombo.h"

#include "controls/lists/MotifList.h"
#include "core/Look.h"
#include "x11/Geometry.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <Xm/BulletinB.h>
#include <Xm/Label.h>
#include <Xm/ScrolledW.h>

namespace {

/// Leaves room for a caption within X's 16 bits.
constexpr int longestPattern = 16000;

// The height of one capital letter in the editor font sets the scale of samples and the least
// height of a row.
int textHeight()
{
    return XmStringHeight(GlobalXResources.editorFont, x11::String("W"));
}

x11::Args labelResources()
{
    return look::editorColours().add(XmNalignment, XmALIGNMENT_BEGINNING, XmNrecomputeSize, False, XmNshadowThickness,
                                     0);
}

void showPixmap(Widget label, Pixmap pixmap)
{
    // None becomes Motif's own value for "no pixmap". The insensitive pixmap is set too, so a
    // disabled combo shows the same picture.
    pixmap = pixmap ? pixmap : XmUNSPECIFIED_PIXMAP;
    x11::set(label, XmNlabelPixmap, pixmap, XmNlabelInsensitivePixmap, pixmap);
    // Motif sees no reason to redraw for a picture of the same size.
    if (label && XtIsRealized(label))
        XClearArea(XtDisplay(label), XtWindow(label), 0, 0, 0, 0, True);
}

} // namespace

void l_VYRDlgCombo::createPalette()
{
    iconLabel = x11::create(xmLabelWidgetClass, widget, "",
                            labelResources().add(XmNlabelType, XmPIXMAP, XmNmarginLeft, sampleMargin, XmNmarginWidth, 0,
                                                 XmNmarginHeight, 0));
    InstallFurtifHelpHandler(iconLabel);

    // The scrolled window is a child of the popup shell, while the icon label above belongs to the
    // closed combo, so the two can be shown independently.
    paletteWindow =
        x11::create(xmScrolledWindowWidgetClass, shell, name + "SW",
                    look::colours().add(XmNscrollingPolicy, XmAUTOMATIC, XmNshadowThickness, 0, XmNspacing, 0));
    motifList::colourScrollBars(paletteWindow);
    for (const char* bar : {XmNhorizontalScrollBar, XmNverticalScrollBar})
        x11::set(x11::get<Widget>(paletteWindow, bar), XmNhighlightThickness, 0);

    // Starts at 1 by 1 and doesn't resize itself to its children: BuildGraphicList() sets the
    // height and fitRows() the width.
    rowBoard = x11::create(xmBulletinBoardWidgetClass, paletteWindow, "bboard",
                           look::editorColours().add(XmNwidth, 1, XmNheight, 1, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                                     XmNresizePolicy, XmRESIZE_NONE));
    RemoveBulletinBoardCallback(rowBoard);
    XtManageChild(rowBoard);
    // Motif puts the work window of an automatic scrolled window into a clip window. That is the
    // parent coloured here, which shows wherever the rows don't reach.
    x11::set(XtParent(rowBoard.get()), XmNbackground, GlobalXResources.editorBackground);
    rows.clear();
}

// ---- Samples

int l_VYRDlgCombo::ComputeMaximumLineTypeLength() const
{
    // Starting from largestPattern means the width only grows while there are line types: with 40
    // so far and periods of 24 and 60 it becomes 60, and stays 60 if the longer one is deleted.
    // Without any line type it falls back to 0.
    int longest = 0;
    for (const ComboItem& item : lines)
        if (item.type == ComboItem::LineType && hasStyle(VYRDlgCmbLineType))
            longest = std::max({longest, largestPattern, item.dashes.period()});
    return std::min(longest, longestPattern);
}

/// All samples of line types are as wide as the longest pattern needs.
void l_VYRDlgCombo::linesOfPaletteChanged()
{
    // The new width is stored before the comparison, so the later drawSample() calls already use
    // it. Only line types lose their pictures, as no other sample depends on the pattern width.
    if (const int longest = ComputeMaximumLineTypeLength(); std::exchange(largestPattern, longest) != longest)
        for (ComboItem& item : lines)
            if (item.type == ComboItem::LineType)
                item.picture.reset();
    rowsAreStale = true;
    markDirty(SelectionDirty);
}

void l_VYRDlgCombo::drawSample(ComboItem& item) const
{
    const int height = textHeight();
    // With a text height of 15 and a largestPattern of 50, a captioned colour is 30 wide and a
    // captioned line type 50. A line without a caption fills the field instead: 114 of 120 pixels,
    // less the two margins.
    const int besideCaption = std::max(2 * height, item.type == ComboItem::LineType ? largestPattern : 0);
    item.draw({item.text.IsNull() ? fieldSize.width - 2 * sampleMargin : besideCaption, height});
}

int l_VYRDlgCombo::SelectGraphicList()
{
    // Without a selection the combo goes on showing what it did.
    if (fieldBlanked || GetComboItem(selection)) {
        std::shared_ptr<const ComboPicture> picture;
        // A blanked field leaves `picture` null, which hides the label below. Otherwise the outer
        // test has already proved the index valid.
        if (!fieldBlanked) {
            drawSample(lines[selection]);
            picture = lines[selection].picture;
            shownPictureWidth = lines[selection].size.width;
        }
        // The label changes to the new pixmap before the reference to the old picture is dropped,
        // so it never shows one that this combo has let go.
        showPixmap(iconLabel, picture ? picture->normal : None);
        shownPicture = std::move(picture);
    }
    x11::setManaged(iconLabel, shownPicture != nullptr);
    if (!shownPicture)
        return 0;
    // A picture 40 wide ends at 46 in a combo 100 wide. In one 60 wide it is cut off at 40, which
    // keeps 17 pixels for the arrow and 3 for the margin.
    const int end = std::min(shownPictureWidth + 2 * sampleMargin, rect.width - arrowSide - sampleMargin);
    x11::configure(iconLabel, {sampleMargin, sampleMargin, end - sampleMargin, rect.height - 2 * sampleMargin});
    return end;
}

// ---- Rows

void l_VYRDlgCombo::BuildGraphicList()
{
    const auto old = x11::childrenOf(rowBoard);
    XtUnmanageChildren(old.data(), old.size());
    // `rows` is emptied before the old labels are destroyed, so an event for one of them stops at
    // the range test in EnterLeaveItem().
    for (Row& row : std::exchange(rows, {})) {
        row.icon.destroy();
        row.text.destroy();
    }

    std::vector<Widget> labels;
    int y = 0;
    for (int index = 0; index < GetLineCount(); ++index) {
        // Must come before the height is computed, which uses the size of the drawn sample.
        drawSample(lines[index]);
        const int height = std::max(textHeight(), lines[index].size.height + 2 * sampleMargin);
        const Row& row = rows.emplace_back(buildComboItem(index, y, height));
        labels.insert(labels.end(), {row.icon, row.text});
        y += height;
        // The drop-down is as high as its first visibleHeight rows: with 3 visible rows of 20
        // pixels, listHeight becomes 60 at index 2. Later rows only add to the board's height and
        // are reached by scrolling.
        if (index == visibleHeight - 1)
            listHeight = y;
    }
    // Rows without a caption have put a null text label into the list, and Xt must not be asked to
    // manage that.
    std::erase(labels, nullptr);
    XtManageChildren(labels.data(), labels.size());
    // The width of 1 is provisional; fitRows() replaces it once the shell has its size.
    x11::requestSize(rowBoard, {1, y});
}

l_VYRDlgCombo::Row l_VYRDlgCombo::buildComboItem(int index, int y, int height)
{
    const ComboItem& item = lines[index];
    const auto createLabel = [&](const char* prefix, int x, int width, x11::Args resources) {
        resources.add(XmNx, x11::toPosition(x), XmNy, x11::toPosition(y), XmNwidth, x11::toDimension(width), XmNheight,
                      x11::toDimension(height));
        const Widget label =
            x11::create(xmLabelWidgetClass, rowBoard, (prefix + std::to_string(index)).c_str(), resources);
        // Icon and caption report to the same index, so both act as one row. The index is fixed
        // here, which is why a change of the lines needs new rows.
        bindings.onEvent(label, EnterWindowMask | LeaveWindowMask | ButtonPressMask | ButtonReleaseMask,
                         [this, index](XEvent* event) { EnterLeaveItem(index, *event); });
        return label;
    };

    const int iconWidth = item.size.width + 2 * sampleMargin;
    Row row{{}, {}, item.picture};
    row.icon = createLabel(
        "ico_", 0, iconWidth,
        labelResources().add(XmNlabelType, XmPIXMAP, XmNmarginWidth, sampleMargin, XmNmarginHeight, sampleMargin));
    showPixmap(row.icon, item.picture ? item.picture->normal : None);
    // The Motif string is declared in the condition so that it lives until the label has been
    // created from it. The label's width of 1 is provisional.
    if (const x11::String caption(item.text); !item.text.IsNull())
        row.text = createLabel("lab_", iconWidth, 1,
                               labelResources().add(XmNlabelString, caption, XmNfontList, GlobalXResources.editorFont,
                                                    XmNmarginLeft, sampleMargin, XmNmarginHeight, 0));
    return row;
}

/// The last label of each row reaches the right edge, so that the whole row takes the pointer.
void l_VYRDlgCombo::fitRows()
{
    // Measures the clip window, so a vertical scroll bar is already left out. At 200 pixels, a
    // caption starting at 46 becomes 154 wide.
    const int width = x11::sizeOf(XtParent(rowBoard.get())).width;
    x11::set(rowBoard, XmNwidth, x11::toDimension(width));
    for (const Row& row : rows) {
        const Widget last = row.text ? row.text : row.icon;
        x11::resize(last, width - x11::get<Position>(last, XmNx), x11::sizeOf(last).height);
    }
}

void l_VYRDlgCombo::EnterLeaveItem(int index, const XEvent& event)
{
    // An event can arrive for a label whose row is already gone.
    if (index >= std::ssize(rows))
        return;
    if (event.type == ButtonRelease && event.xbutton.button <= Button3 && GetComboItem(index)) {
        // The callback may have destroyed the combo, so the drop-down is closed only if choose()
        // says that it lives on.
        if (choose(index))
            closeOwnDropDown();
    } else if (event.type == EnterNotify || event.type == LeaveNotify) {
        const Row& row = rows[index];
        const bool inside = event.type == EnterNotify;
        x11::set(row.icon, look::editorColours(inside));
        x11::set(row.text, look::editorColours(inside));
        if (row.picture)
            showPixmap(row.icon, inside ? row.picture->highlighted : row.picture->normal);
        if (!inside)
            XmScrollVisible(paletteWindow, row.text ? row.text : row.icon, 0, 0);
    }
}
