// The editor's widgets, and how its state reaches them.

#include "controls/editor/l_VYRDlgEditor.h"

#include "application/FocusThieves.h"
#include "controls/editor/TextField.h"
#include "core/GlobalXResources.h"
#include "core/ScopedValue.h"
#include "x11/Geometry.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <Xm/Text.h>

namespace {

// Motif's XmNrows is a short resource, so int line counts pass through here on their way to a
// widget.
short toShort(int count)
{
    return x11::toPosition(count);
}

// Counts the line feeds plus one: an empty text has one line, and "a\n" has two, since the empty
// line after the last line feed is a line too.
int lineCountOf(const VYRUnicodeString& content)
{
    return 1 + static_cast<int>(std::ranges::count(content.u16str(), u'\n'));
}

} // namespace

// Makes the widgets when beginBuild() answers true, and otherwise goes straight to update(). Fresh
// widgets lack the editor's state, so the flags marked at the end have the same call bring it to
// them.
void l_VYRDlgEditor::Build()
{
    if (beginBuild()) {
        // Fixed for this build, because listen() chooses the verify callback by it.
        wideCharacters = wantsWideCharacters;
        widgetText = settledText = {};
        hasFocus = showsUndefined = false;
        const std::optional<short> columns = isMultiLine() ? std::nullopt : textField::knownColumns(visibleWidth);
        if (isMultiLine()) {
            createScrolledText();
        } else {
            x11::Args args = textArguments();
            if (columns)
                args.add(XmNcolumns, *columns);
            textWidget = x11::create(xmTextWidgetClass, father->GetBaseWidget(0), name, args);
            adoptWidget(textWidget);
        }
        listen();
        // Has to come before takePreferredSize(), which asks the widget what size it would like
        // with these columns.
        if (!columns)
            textField::setColumns(textWidget, visibleWidth);
        takePreferredSize();
        // The widths have just been applied. Left pending, the flag would send update() through
        // applyWidths() for nothing.
        takeDirty(WidthsDirty);
        // Only what differs from a newly made widget is marked: a text that is not null, a colour
        // that has been set, and a sensitivity other than enabled.
        markDirty(Dirty::Visibility | (text.whole().IsNull() ? 0 : TextDirty) | (colour.empty() ? 0 : ColourDirty) |
                  (hasStyle(VYRDlgEnable) ? 0 : Dirty::Sensitivity));
        if (hasStyle(VYRDlgEditorKeystrokeThief))
            _focusThieves.add(textWidget);
    }
    update(0);
}

x11::Args l_VYRDlgEditor::textArguments() const
{
    const XResourceTable& look = GlobalXResources;
    const bool readOnly = hasStyle(VYRDlgEditorReadOnly);
    x11::Args args(XmNmaxLength, maximumLength, XmNbackground,
                   readOnly ? look.editorReadOnlyBackground : look.editorBackground, XmNforeground,
                   look.editorForeground, XmNfontList, look.editorFont, XmNuserData, asUserData());
    if (GetToolBarFather())
        args.add(XmNmarginWidth, 0, XmNmarginHeight, 0);
    // A read-only text shows no cursor and is passed over by keyboard traversal.
    if (readOnly)
        args.add(XmNeditable, False, XmNcursorPositionVisible, False, XmNtraversalOn, False);
    return args;
}

// XmCreateScrolledText answers the text, whose parent is the scrolled window. That parent becomes
// `widget`, so that size and sensitivity apply to text and bars together, while content and cursor
// go through textWidget.
void l_VYRDlgEditor::createScrolledText()
{
    const bool wraps = hasStyle(VYRDlgEditorWrap);
    // Wrapping and horizontal scrolling exclude each other: a wrapped line never runs past the
    // right edge.
    textWidget = x11::create(XmCreateScrolledText, father->GetBaseWidget(0), name,
                             textArguments().add(XmNeditMode, XmMULTI_LINE_EDIT, XmNrows, toShort(visibleHeight),
                                                 XmNwordWrap, wraps, XmNscrollHorizontal, !wraps));
    XtManageChild(textWidget);
    adoptWidget(textWidget);
    widget = XtParent(textWidget);
    InstallDestroyHandler();

    horizontalBar = x11::get<Widget>(widget, XmNhorizontalScrollBar);
    verticalBar = x11::get<Widget>(widget, XmNverticalScrollBar);
    for (const Widget part : {widget, horizontalBar.get(), verticalBar.get()})
        if (part)
            XmChangeColor(part, GlobalXResources.documentBackground);
    const bool bare = hasStyle(VYRDlgEditorNoScrollBar);
    // With VYRDlgEditorNoScrollBar this state is final, because applyScrollBars() returns at once
    // for that style. Otherwise it is only a start, corrected when the text and the size are
    // known.
    x11::setManaged(horizontalBar, !bare && visibleHeight > 1);
    x11::setManaged(verticalBar, !bare);
    // In a multi-line text Motif would insert a tab character; here the key moves on to the next
    // group.
    if (name == "EnterField")
        textField::overrideTranslations(textWidget, "<Key>Tab: next-tab-group()");
}

void l_VYRDlgEditor::listen()
{
    const Widget field = textWidget;
    bindings.onCallback(field, XmNactivateCallback, [this] { editorActivate(1); });
    bindings.onCallback(field, XmNlosingFocusCallback, [this] { editorActivate(0); });
    // Motif would call both kinds of verify callback if both were installed, so only one is, and
    // each change is checked once.
    if (wideCharacters)
        bindings.onCallback(field, XmNmodifyVerifyCallbackWcs, this, &l_VYRDlgEditor::editorModifyVerifyWcs);
    else
        bindings.onCallback(field, XmNmodifyVerifyCallback, this, &l_VYRDlgEditor::editorModifyVerify);
    bindings.onCallback(field, XmNmotionVerifyCallback, [this] { editorSelChange(0); });
    bindings.onCallback(field, XmNvalueChangedCallback, this, &l_VYRDlgEditor::editorValueChanged);
    bindings.onEvent(field, KeyPressMask | ButtonPressMask, this, &l_VYRDlgEditor::editorSelChangeEH, {.first = true});
    // No Exposure handler waits on the new widget yet. A handle left from an earlier widget would
    // keep update() from installing one.
    windowWait = 0;
    // Only the lines in view are measured for the horizontal bar, so scrolling can call for it.
    if (isMultiLine())
        for (const char* scrolled : {XmNvalueChangedCallback, XmNdragCallback})
            bindings.onCallback(verticalBar, scrolled, [this] { invalidate(ScrollBarsDirty); });
    textField::bindEditingKeys(field);
    InstallFocusHandler(field);
}

void l_VYRDlgEditor::UnBuild()
{
    if (built)
        _focusThieves.remove(textWidget);
    l_VYRDlgControl::UnBuild();
}

// Carries out the pending changes in an order that matters, since a step may mark work for a later
// one: the value format can call for sensitivity, sensitivity for the text, and widths or size for
// the scroll bars.
void l_VYRDlgEditor::update(unsigned long flags)
{
    if (!built || !father)
        return;
    // Writing the text runs the program's callbacks, which may unbuild the editor between two steps.
    const KeepAlive keep(*this);
    // Looks at `built` before each step and takes no flag once the editor is unbuilt, so the
    // remaining work stays marked.
    const auto due = [this](Dirty::Bits bits) { return built && takeDirty(bits); };

    takeDirty(Dirty::Title);
    markDirty(flags & Dirty::ValueFormat);
    if (isWritableLine() && isDirty(Dirty::Visibility | Dirty::Sensitivity))
        ModifyPowerInput();
    if (due(SelectionDirty))
        rereadSelection();
    if (due(Dirty::ValueFormat) && hasStyle(VYRDlgEditorDouble)) {
        followCurrentUnit();
        WriteDouble();
        // A new unit must not make a number appear in an undefined field: the sensitivity step
        // drops the pending text and empties the widget again.
        if (showsUndefined && !isEdited())
            markDirty(Dirty::Sensitivity);
    }
    if (due(Dirty::Sensitivity))
        applyEditorSensitivity();
    if (due(WidthsDirty))
        applyWidths();
    if (due(MaximumLengthDirty))
        x11::set(textWidget, XmNmaxLength, maximumLength);
    if (due(Dirty::Size))
        applySize();
    if (due(TextDirty))
        pushText();
    if (due(ScrollBarsDirty))
        applyScrollBars();
    // Scrolling needs a realized widget, so the requests move to awaitsWindow. They are met at
    // once if there is a window, and otherwise at the first Exposure event.
    for (const Dirty::Bits scrolling : {FirstColumnDirty, FirstLineDirty})
        if (due(scrolling))
            awaitsWindow |= scrolling;
    applyScrolling();
    if (awaitsWindow && !windowWait)
        windowWait = bindings.onEvent(textWidget, ExposureMask, this, &l_VYRDlgEditor::applyScrolling);
    if (due(ColourDirty))
        applyColour();
    l_VYRDlgControl::update(flags);
}

void l_VYRDlgEditor::applyEditorSensitivity()
{
    const bool sensitive = IsGloballySensitive();
    // Read before XtSetSensitive(), which passes the new state from the scrolled window down to
    // the text.
    const bool wasSensitive = XtIsSensitive(textWidget);
    const bool wasUndefined = std::exchange(showsUndefined, hasStyle(VYRDlgUndefined));
    XtSetSensitive(widget, sensitive);
    // Only the widget is emptied. When the undefined state ends, the branch below marks the text,
    // and pushText() writes `text` back.
    if (showsUndefined) {
        takeDirty(TextDirty);
        writeWidget({});
    } else if (wasUndefined || wasSensitive != sensitive) {
        markDirty(TextDirty);
    }
}

// programWrites is true while the callbacks of this write run, which tells them from the user's
// typing. settledText is taken afterwards, from widgetText as the write has left it.
void l_VYRDlgEditor::writeWidget(const VYRUnicodeString& content)
{
    const ScopedValue writing(programWrites, true);
    textField::setContent(textWidget, content);
    settledText = widgetText;
}

void l_VYRDlgEditor::pushText()
{
    // The callbacks run by the write may destroy the widget. The reference is then null, and
    // nothing below may touch it; otherwise the redisplay must be enabled again.
    const x11::WidgetRef field = textWidget;
    XmTextDisableRedisplay(field);
    writeWidget(text.whole());
    if (!field)
        return;
    const XmTextPosition end = XmTextGetLastPosition(field);
    if (isMultiLine())
        XmTextShowPosition(field, end);
    XmTextEnableRedisplay(field);
    // A read-only line shows its beginning; other texts get the cursor at their end.
    XmTextSetInsertionPosition(field, !isMultiLine() && hasStyle(VYRDlgEditorReadOnly) ? 0 : end);

    if (!textIsRecalled)
        UpdateStack();
    SelectionChanged();
}

// Here the widget decides: it takes the columns and rows, and the control's size follows. In
// applySize() the control's size is given to the widget.
void l_VYRDlgEditor::applyWidths()
{
    textField::setColumns(textWidget, visibleWidth);
    x11::set(textWidget, XmNrows, toShort(visibleHeight));
    takeSizeOf(widget);
    markDirty(ScrollBarsDirty);
}

void l_VYRDlgEditor::applySize()
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    x11::resize(widget, rect.width, rect.height);
    measureVisibleText();
    markDirty(ScrollBarsDirty);
}

void l_VYRDlgEditor::measureVisibleText()
{
    // A width of 205 with characters 8 wide gives 25 columns, and a field narrower than one
    // character still counts as 1. The test for 0 also keeps the division valid.
    if (m_dwEditorCharacterWidth != 0)
        visibleWidth = std::max(rect.width / m_dwEditorCharacterWidth, 1);
    if (isMultiLine())
        visibleHeight = x11::get<short>(textWidget, XmNrows);
}

// Motif measures only the lines in view, and the bars scroll the text as they come and go: by Motif's measure, bars
// that push the one wide line out of view would go, bring the line back and come again. What is measured here is
// what the view shows without the horizontal bar: the lines from its first one, up to the last line of the text,
// which the view then keeps at its bottom.
bool l_VYRDlgEditor::needsHorizontalBar() const
{
    const int lines = linesWithoutHorizontalBar();
    if (lines <= 1)
        return false;
    const int first = std::clamp(topLine(), 0, std::max(lineCountOf(widgetText) - lines, 0));
    return widestLineWidth(first, lines) > textRoom(XmNwidth, XmNmarginWidth);
}

int l_VYRDlgEditor::widestLineWidth(int first, int count) const
{
    const std::u16string& content = widgetText.u16str();
    int widest = 0, line = 0;
    for (std::size_t start = 0; start <= content.size() && line < first + count; ++line) {
        const std::size_t end = std::min(content.find(u'\n', start), content.size());
        if (line >= first && end > start) {
            const x11::String shown(VYRUnicodeString(content.substr(start, end - start)));
            widest = std::max(widest, int{XmStringWidth(GlobalXResources.editorFont, shown)});
        }
        start = end + 1;
    }
    return widest;
}

/// The text widget's size less its margins, shadow and highlight: what its lines have.
int l_VYRDlgEditor::textRoom(const char* size, const char* margin) const
{
    const auto thickness = [this](const char* which) { return int{x11::get<Dimension>(textWidget, which)}; };
    return thickness(size) - 2 * (thickness(margin) + thickness(XmNshadowThickness) + thickness(XmNhighlightThickness));
}

// A view of one line keeps it rather than give it to the horizontal bar. Judged by the lines left beside the bar, a
// view of two would show the bar, lose a line to it, hide it, win the line back and show it again, for ever. The
// text's lines are as high as the editors' character cell.
int l_VYRDlgEditor::linesWithoutHorizontalBar() const
{
    if (!XtIsManaged(horizontalBar) || m_dwEditorCharacterHeight <= 0)
        return visibleHeight;
    const auto thickness = [](Widget part, const char* which) { return int{x11::get<Dimension>(part, which)}; };
    const int barArea = thickness(horizontalBar, XmNheight) + 2 * thickness(horizontalBar, XmNborderWidth) +
                        thickness(widget, XmNspacing);
    // With 30 pixels for text, 19 for the bar and its spacing, and cells 15 high, 49 / 15 gives 3
    // lines where the view now has 2.
    return std::max(visibleHeight, (textRoom(XmNheight, XmNmarginHeight) + barArea) / m_dwEditorCharacterHeight);
}

// The scrolled window stays managed meanwhile, so the text keeps the focus and takes it from nobody.
void l_VYRDlgEditor::applyScrollBars()
{
    if (!isMultiLine() || hasStyle(VYRDlgEditorNoScrollBar))
        return;
    const auto show = [this](Widget bar, bool wanted) {
        if (!bar || (XtIsManaged(bar) != 0) == wanted)
            return;
        const XmTextPosition cursor = XmTextGetInsertionPosition(textWidget);
        Position x = 0, y = 0;
        const bool cursorShows = XmTextPosToXY(textWidget, cursor, &x, &y);
        x11::setManaged(bar, wanted);
        // The outer size stays as it was, so the text gives or gains the room of the bar. The new
        // measure must follow, because the next decision reads visibleHeight.
        x11::resize(widget, rect.width, rect.height);
        measureVisibleText();
        if (cursorShows)
            XmTextShowPosition(textWidget, cursor);
    };
    const int lines = lineCountOf(widgetText);
    // Each bar takes room that may call for the other.
    for (int round = 0; round < 2; ++round) {
        // The second round may show the horizontal bar but not hide it, so the two bars cannot go
        // on undoing each other. It is there for a vertical bar that appeared in the first round
        // and narrowed the text.
        if (const bool needed = needsHorizontalBar(); needed || round == 0)
            show(horizontalBar, needed);
        show(verticalBar, hasStyle(VYRDlgEditorWrap) || lines > visibleHeight);
    }
    // Without a vertical bar all lines fit, so a view left scrolled down goes back to the start.
    if (!XtIsManaged(verticalBar) && XmTextGetTopCharacter(textWidget) != 0)
        XmTextSetTopCharacter(textWidget, 0);
}

// Runs from update() and as the Exposure handler. Until the widget is realized it changes nothing,
// so the requests and the handler stay.
void l_VYRDlgEditor::applyScrolling()
{
    if (!built || !XtIsRealized(textWidget))
        return;
    bindings.remove(std::exchange(windowWait, 0));
    const Dirty::Bits wanted = std::exchange(awaitsWindow, 0);
    if (wanted & FirstColumnDirty)
        XmTextShowPosition(textWidget, std::clamp<XmTextPosition>(firstColumn, 0, XmTextGetLastPosition(textWidget)));
    if (wanted & FirstLineDirty)
        showFirstLine();
}

void l_VYRDlgEditor::showFirstLine()
{
    LinedText shown;
    shown.assign(widgetText);
    const int top = std::max(std::min(firstLine, lineCountOf(widgetText) - visibleHeight), 0);
    const std::u16string_view above(widgetText.ConvertToUCChar(), shown.startOf(top));
    // Motif's positions count characters, whereas startOf() is used as an offset in UTF-16 units,
    // where a surrogate pair takes two.
    XmTextSetTopCharacter(textWidget, textField::characterCount(above));
}

void l_VYRDlgEditor::applyColour()
{
    Pixel pixel = 0;
    // The length includes the terminating null, as Xt's string converters expect.
    XrmValue from{static_cast<unsigned>(colour.size() + 1), colour.data()};
    XrmValue to{sizeof pixel, reinterpret_cast<XPointer>(&pixel)};
    // A colour that cannot be converted leaves the widget as it is. XmChangeColor also derives the
    // foreground and shadows from the new background.
    if (XtConvertAndStore(textWidget, XmRString, &from, XmRPixel, &to))
        XmChangeColor(textWidget, pixel);
}
