// The scrolled window, the rows and their buttons.

#include "controls/lists/l_VYRDlgTree.h"

#include "controls/editor/TextField.h"
#include "controls/lists/MotifList.h"
#include "core/Look.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Geometry.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <Xm/DrawingA.h>
#include <Xm/PushB.h>
#include <Xm/ScrolledW.h>

namespace {

constexpr BSize defaultSize{300, 400};
constexpr int indentationStep = 35;
constexpr int buttonMargins = 4;
/// X positions have 16 bits. Rows that need more room scroll faster than the drawing area that they are on.
constexpr long tallestArea = 32000;

// Returned as long, so that the number of rows times the height is not computed in 16 bits or cut
// before the cap.
long rowHeight()
{
    return l_VYRDialog::m_dwEditorCharacterHeight + 10;
}

Widget createButton(Widget area, const char* name, const x11::String& text)
{
    // The buttons come and go as the tree scrolls, so they must not hold the focus or become a dialog's default.
    const Widget button = x11::create(
        xmPushButtonWidgetClass, area, name,
        look::editorColours().add(XmNlabelString, text, XmNfontList, GlobalXResources.editorFont, XmNborderWidth, 0,
                                  XmNshadowThickness, 0, XmNhighlightThickness, 0, XmNtraversalOn, False));
    // Motif's own translations ignore a click with Control.
    XtUninstallTranslations(button);
    // With the other translations gone, these two do all the work: a press arms the button, and a
    // release calls the activate callback whatever modifier is held.
    textField::overrideTranslations(button, "<Btn1Down>: Arm()\n<Btn1Up>: Activate() Disarm()");
    return button;
}

} // namespace

void l_VYRDlgTree::Build()
{
    if (father && beginBuild()) {
        // A width or height that was not set falls back to the default, each on its own: 500 by 0
        // becomes 500 by 400.
        rect = {0, 0, rect.width > 0 ? rect.width : defaultSize.width,
                rect.height > 0 ? rect.height : defaultSize.height};
        // Buttons of an earlier build belong to an earlier drawing area, and showRowsInView would
        // take them for rows already shown.
        buttons.clear();
        createScrolledWindow();
        markDirty(Dirty::Position | Dirty::Size | Dirty::Visibility);
        if (!Advise(sharedNotification<VYRDlgCreateNotification>()))
            return;
    }
    update(0);
}

void l_VYRDlgTree::createScrolledWindow()
{
    adoptWidget(x11::create(xmScrolledWindowWidgetClass, father->GetBaseWidget(0), "Scrolled_Window",
                            look::colours().add(XmNwidth, rect.width, XmNheight, rect.height, XmNscrollingPolicy,
                                                XmAUTOMATIC, XmNscrollBarDisplayPolicy, XmAS_NEEDED)));
    motifList::colourScrollBars(widget);
    // Without XmRESIZE_NONE the drawing area would follow its few buttons, and lose the height
    // that fitDrawingArea gives it for all rows.
    drawingArea = x11::create(xmDrawingAreaWidgetClass, widget, "drawing_a",
                              look::editorColours().add(XmNresizePolicy, XmRESIZE_NONE, XmNmarginWidth, 0,
                                                        XmNmarginHeight, 0, XmNtraversalOn, False));
    XtManageChild(drawingArea);

    // With automatic scrolling Motif puts a clip widget between the scrolled window and the
    // drawing area. Its size is what the user can see.
    const Widget clip = XtParent(drawingArea.get());
    x11::set(clip, XmNbackground, GlobalXResources.editorBackground);
    // Scrolling moves the drawing area inside the clip, and resizing the window changes the clip,
    // so both must lead to a new choice of rows.
    for (const Widget movedOrResized : {drawingArea.get(), clip})
        bindings.onEvent(movedOrResized, StructureNotifyMask, this, &l_VYRDlgTree::showRowsInView);
}

void l_VYRDlgTree::update(unsigned long flags)
{
    if (!built)
        return;
    // The order matters: the area's size comes from the rows, and the rows in view come from the
    // area's size and place.
    if (isDirty(Dirty::Size)) {
        x11::resize(widget, rect.width, rect.height);
        rebuildRows();
        fitDrawingArea();
        showRowsInView();
    }
    l_VYRDlgControl::update(flags);
}

void l_VYRDlgTree::rebuildRows()
{
    const std::vector<Row> before = std::exchange(rows, {});
    iterateChildren(root, indentationStep, rows);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Label& label = rows[index].label;
        // Measuring text is saved where the same label stands at the same index. After an
        // insertion below row 3, rows 0 to 3 keep their widths and the shifted ones are measured
        // again.
        rows[index].width = index < before.size() && before[index].label == label
                                ? before[index].width
                                : XmStringWidth(GlobalXResources.editorFont, x11::String(label.text));
    }
}

// Walks depth first, so a child's row follows its parent's. The first level is indented by 35 and
// the next by 70, which leaves one step to the left of each item for its fold button. An expanded
// item without children is still a leaf.
void l_VYRDlgTree::iterateChildren(const Item& parent, int indentation, std::vector<Row>& found)
{
    for (Item* item : parent.children) {
        const Fold fold = item->children.empty() ? Fold::Leaf : item->expanded ? Fold::Unfolded : Fold::Folded;
        found.push_back({{item, item->text, indentation, fold}, item->selected != 0});
        if (fold == Fold::Unfolded)
            iterateChildren(*item, indentation + indentationStep, found);
    }
}

void l_VYRDlgTree::fitDrawingArea()
{
    int width = 0;
    for (const Row& row : rows)
        width = std::max(width, row.label.indentation + row.width + buttonMargins);
    // At 24 pixels a row, 2000 rows need 48000 pixels, but the area gets 32000.
    x11::requestSize(drawingArea, {width, static_cast<int>(std::min(std::ssize(rows) * rowHeight(), tallestArea))});
}

// Chooses the rows in view from the area's place, drops buttons that no longer fit and places the
// rest. It runs on updates and on each move or resize of area or clip.
void l_VYRDlgTree::showRowsInView()
{
    if (!built)
        return;
    const long view = x11::sizeOf(XtParent(drawingArea.get())).height;
    const long areaScrolled = -x11::get<Position>(drawingArea, XmNy);
    const long areaRange = x11::sizeOf(drawingArea).height - view;
    // Stretches the area's scrolling to the rows' full height. With a view of 400, an area of
    // 32000 and rows of 48000 pixels, an area scrolled by 15800 of 31600 means 23800 of 47600, so
    // row 991 is first. An area no taller than the view has no range to divide by, and starts at
    // 0.
    const long scrolled = areaRange > 0 ? areaScrolled * (std::ssize(rows) * rowHeight() - view) / areaRange : 0;
    const int first = static_cast<int>(std::max(scrolled / rowHeight(), 0L));
    // One more row is taken for the one cut off at the bottom, but none past the last.
    const int end = static_cast<int>(std::min((scrolled + view) / rowHeight() + 1, std::ssize(rows)));

    std::erase_if(buttons, [&](const auto& entry) {
        const auto& [index, shown] = entry;
        // The index is tested first, since rows may have become fewer than when the button was
        // made.
        if (index >= first && index < end && shown.label == rows[index].label)
            return false;
        for (x11::WidgetRef button : {shown.item, shown.fold}) {
            x11::setManaged(button, false);
            button.destroy();
        }
        return true;
    });

    for (int index = first; index < end; ++index) {
        const Row& row = rows[index];
        if (!buttons.contains(index))
            buttons.emplace(index, createButtons(row.label));
        const Buttons& shown = buttons.at(index);
        // Buttons sit in the area's coordinates, so the area's own scrolling is added back. In the
        // example above row 991 goes to 15800 + 23784 - 23800 = 15784, 16 pixels above the view's
        // top.
        const int y = static_cast<int>(areaScrolled + index * rowHeight() - scrolled);
        // Set on each pass, because a kept button may belong to a row whose selection has changed.
        x11::set(shown.item, look::editorColours(row.selected));
        x11::move(shown.item, row.label.indentation, y);
        x11::move(shown.fold, row.label.indentation - indentationStep, y);
        x11::setManaged(shown.item, true);
        x11::setManaged(shown.fold, true);
    }
}

l_VYRDlgTree::Buttons l_VYRDlgTree::createButtons(const Label& label)
{
    Item& item = *label.item;
    Buttons made{label, createButton(drawingArea, "itemButton", x11::String(label.text)), {}};
    // The callbacks hold a reference to the item, so the item must outlive its buttons.
    bindings.onCallback<XmPushButtonCallbackStruct>(made.item, XmNactivateCallback,
                                                    [this, &item](XmPushButtonCallbackStruct* call) {
                                                        if (call && call->event)
                                                            itemButtonActivate(item, call->event->xbutton);
                                                    });
    if (label.fold != Fold::Leaf) {
        const x11::String sign(label.fold == Fold::Unfolded ? "[-]" : "[+]");
        made.fold = createButton(drawingArea, "itemPlusMinusButton", sign);
        bindings.onCallback(made.fold, XmNactivateCallback, [this, &item] { plusMinusButtonActivate(item); });
    }
    return made;
}
