/*
 * Puts a program's settings and answers on top of Motif's file selection dialog. Setters store
 * their values and mark them dirty, and update carries them to the widgets once the dialog is
 * built, so they can be called earlier. Getters for directory, pattern and selection refresh the
 * stored value from the widgets when followsWidgets allows it. Button presses end in respond,
 * which stores the response and advises the notification; DisplayBlocked waits for that response
 * to differ from NoAnswer.
 */
#include "windows/l_VYRDlgFile.h"

#include "application/l_VYRInteractiveApplication.h"
#include "core/GlobalXResources.h"
#include "core/ScopedValue.h"
#include "core/l_VYRDlgStatic.h"
#include "x11/Memory.h"
#include "x11/Resources.h"
#include "x11/String.h"
#include "x11/Widgets.h"

#include <X11/Xmu/Editres.h>
#include <Xm/FileSB.h>
#include <Xm/PushBG.h>
#include <Xm/Text.h>

#include <span>

namespace {

using Labels = l_VYRDlgStatic::FileLabels;

/// It has no meaning, but records carry it.
constexpr unsigned long reservedStyle = 0x10000000;
constexpr unsigned long fileStyles = VYRDlgModal | VYRDlgHelpButton | VYRDlgApplyButton | VYRDlgFileSingleSelection |
                                     VYRDlgFileMultipleSelection | reservedStyle;

struct ItemDescription {
    const char* catalogKey;
    // A member pointer, because the texts live in Static, which loadResources may find null;
    // without one the text starts empty.
    VYRUnicodeString Labels::*defaultText = nullptr;
    /// Null for what Motif does not make.
    const char* motifName = nullptr;
};

// Indexed by Item, so the rows must keep the order of that enumeration. Motif's "Apply" is the
// filter button here, while BApply has no Motif name because buildApplyButton creates that button.
constexpr ItemDescription itemDescriptions[l_VYRDlgFile::ItemCount] = {
    {"BOK", &Labels::ok, "OK"},
    {"BApply", &Labels::apply},
    {"BFilter", &Labels::filter, "Apply"},
    {"BCancel", &Labels::cancel, "Cancel"},
    {"BHelp", &Labels::help, "Help"},
    {"FilterLabel", &Labels::filterCaption, "FilterLabel"},
    {"DirectoriesLabel", &Labels::directoryCaption, "Dir"},
    {"FilesLabel", &Labels::fileCaption, "Items"},
    {"SelectionLabel", &Labels::selectionCaption, "Selection"},
    {"PreviewCheck"},
    {"NoPreview"},
    {"ReadOnly"},
};

/// Motif's own 20 leave no room to read a path.
constexpr short pathColumns = 56;

// The asterisk makes the lookup search at any depth: the lists sit inside scrolled windows,
// whereas the two text fields are direct children.
constexpr const char* fileList = "*ItemsList";
constexpr const char* directoryList = "*DirList";
constexpr const char* selectionField = "Text";
constexpr const char* filterField = "FilterText";

int lastPosition(const VYRUnicodeString& text, const char* sought)
{
    return text.SearchSubString(sought, 0, VYRUnicodeString::SearchBackward);
}

// For "/tmp/a.txt" and position 4 the result is "a.txt"; position -1 starts at 0 and gives the
// whole text.
VYRUnicodeString after(const VYRUnicodeString& text, int position)
{
    return text.SubString(position + 1, text.GetLengthInChar());
}

void giveEditorLook(Widget target)
{
    // XmChangeColor derives the foreground and related colours from the new background, so the
    // highlight colour is read beforehand and set again afterwards, along with the editor's own
    // foreground.
    const auto focusRing = x11::get<Pixel>(target, XmNhighlightColor);
    XmChangeColor(target, GlobalXResources.editorBackground);
    x11::set(target, XmNforeground, GlobalXResources.editorForeground, XmNfontList, GlobalXResources.editorFont,
             XmNhighlightColor, focusRing);
}

} // namespace

l_VYRDlgFile::l_VYRDlgFile(l_VYRDialog* father, const VYRString& name, VYRDlgFile* envelope, unsigned long style)
    : StandardDialog(father, name, envelope, style)
{
    // The parameter hides the member, hence this->. Bits outside fileStyles are not added here,
    // but those the base constructor has kept stay.
    this->style |= style & fileStyles;
    SetDefaultOrientation(Orientation::Vertical);
}

l_VYRDlgFile::l_VYRDlgFile(l_VYRInteractiveApplication* application, const VYRString& name, VYRDlgFile* envelope,
                           unsigned long style)
    : l_VYRDlgFile(static_cast<l_VYRDialog*>(nullptr), name, envelope, style)
{
    becomeTopWindow(application);
}

// ---- Labels and buttons

void l_VYRDlgFile::loadResources()
{
    // A second pass would start each text from its default again.
    if (resourceFlags & Resource::Loaded)
        return;
    for (int item = 0; item < ItemCount; ++item) {
        const auto defaultText = itemDescriptions[item].defaultText;
        items[item].text = Static && defaultText ? Static->fileLabels.*defaultText : "";
        loadLabel(itemDescriptions[item].catalogKey, items[item].text);
    }
    StandardDialog::loadResources();
}

VYRUnicodeString l_VYRDlgFile::getText(Item item)
{
    loadResourcesOnce();
    return items[item].text;
}

void l_VYRDlgFile::setButtonSensitivity(Item button, unsigned long sensitivity)
{
    // Any value other than VYRDlgEnable disables the button.
    items[button].sensitive = sensitivity == VYRDlgEnable;
    invalidate(SensitivitiesDirty);
}

unsigned long l_VYRDlgFile::getButtonSensitivity(Item button) const
{
    return items[button].sensitive ? VYRDlgEnable : VYRDlgDisable;
}

// ---- Directory, pattern and selection

void l_VYRDlgFile::SetDirectorie(const VYRUnicodeString& directory)
{
    // A null directory is ignored and the former one stays in force.
    if (directory.IsNull())
        return;
    chosen.directory = directory;
    markDirty(DirectoryDirty);
    update(0);
}

void l_VYRDlgFile::GetDirectorie(VYRUnicodeString& directory)
{
    if (followsWidgets())
        chosen.directory = x11::textOf(widget, XmNdirectory);
    directory = chosen.directory;
}

void l_VYRDlgFile::SetFileName(const VYRUnicodeString& proposed)
{
    fileName = proposed;
    // The name shares its flag with the pattern because applyPattern writes both, the name after
    // the pattern.
    markDirty(PatternDirty);
    update(0);
}

void l_VYRDlgFile::SetFilterPattern(const VYRUnicodeString& pattern)
{
    chosen.pattern = pattern;
    // A name follows the pattern's extension only when the pattern is a star, a point and no
    // further point. With "*.txt", "report.doc" has its point at 6 and becomes "report" plus
    // ".txt". In "*.tar.gz" the last point is at 5, so the name is left alone.
    const bool namesOneExtension = lastPosition(pattern, "*") == 0 && lastPosition(pattern, ".") == 1;
    if (const int point = lastPosition(fileName, "."); namesOneExtension && point >= 0)
        fileName = fileName.SubString(0, point) + after(pattern, 0);
    markDirty(PatternDirty);
    update(0);
}

void l_VYRDlgFile::GetFilterPattern(VYRUnicodeString& pattern)
{
    if (followsWidgets())
        chosen.pattern = x11::textOf(widget, XmNpattern);
    pattern = chosen.pattern;
}

int l_VYRDlgFile::GetSelection(VYRUnicodeString* files, int room)
{
    if (!files || room < 1)
        return 0;
    // With multiple selection the files are those stored at the last press of OK, not what is
    // highlighted now.
    if (isMultiple()) {
        std::copy_n(chosen.files.begin(), std::min(room, GetSelectionCount()), files);
    } else {
        // XmTextGetString returns memory that the caller has to free, hence the XtMemory owner
        // around it.
        if (followsWidgets())
            chosen.selection = x11::XtMemory<char>(XmTextGetString(part(selectionField))).get();
        files[0] = chosen.selection;
    }
    return GetSelectionCount();
}

// ---- Filter strings

void l_VYRDlgFile::SetFilterStrings(const VYRUnicodeString* descriptions, const VYRString* patterns, int count)
{
    if (!descriptions || !patterns)
        return;
    filters.clear();
    for (int i = 0; i < count; ++i)
        filters.push_back({descriptions[i], patterns[i]});
    // An index into the former list would mean nothing in the new one.
    activeFilter = 0;
}

int l_VYRDlgFile::GetFilterStrings(VYRUnicodeString* descriptions, VYRString* patterns, int room) const
{
    const int count = static_cast<int>(filters.size());
    // Null arrays turn the call into a query for the count. Room limits the copying but not the
    // result: with five filters and room for two, two are copied and 5 is returned.
    for (int i = 0; descriptions && patterns && i < std::min(room, count); ++i) {
        descriptions[i] = filters[i].description;
        patterns[i] = filters[i].pattern;
    }
    return count;
}

void l_VYRDlgFile::SetActiveFilterIndex(int index)
{
    // With three filters, index 3 falls back to 0. An empty list gives 0 as well, so 0 does not
    // prove that a filter exists.
    activeFilter = index >= 0 && index < std::ssize(filters) ? index : 0;
}

void l_VYRDlgFile::selectFilter(const VYRString& pattern)
{
    // The first of several equal patterns wins, and an unknown pattern leaves the active filter as
    // it was.
    const auto found = std::ranges::find(filters, pattern, &Filter::pattern);
    if (found != filters.end())
        activeFilter = static_cast<int>(found - filters.begin());
}

// ---- Widgets

void l_VYRDlgFile::buildDialog(Widget parent)
{
    adoptDialog(
        x11::create(XmCreateFileSelectionDialog, parent, name, dialogResources().add(XmNtextColumns, pathColumns)));
    // This lookup has to precede buildApplyButton, which adds a second child named "Apply"; until
    // then that name can only mean Motif's filter button.
    for (int item = 0; item < ItemCount; ++item)
        items[item].widget = itemDescriptions[item].motifName ? part(itemDescriptions[item].motifName) : nullptr;
    x11::setManaged(items[HelpButton].widget, hasStyle(VYRDlgHelpButton));
    if (hasStyle(VYRDlgApplyButton))
        buildApplyButton();
    // Building the Apply button also builds the children, after which the dialog may be unbuilt
    // and the parts used below gone.
    if (!built)
        return;

    applyLook();
    bindCallbacks();
    // Lets the editres tool inspect this shell. Its requests arrive as client messages, which no
    // event mask selects, hence NoEventMask with True for nonmaskable events.
    XtAddEventHandler(shell(), NoEventMask, True, _XEditResCheckMessages, nullptr);
    // The widgets are new, so the next update has to write the stored labels and sensitivities
    // even if nobody has changed them.
    markDirty(LabelsDirty | SensitivitiesDirty | Dirty::Children);
}

Widget l_VYRDlgFile::part(const char* partName) const
{
    return XtNameToWidget(widget, partName);
}

void l_VYRDlgFile::buildApplyButton()
{
    // Motif takes the first child that is added for the work area, and only later ones for buttons.
    const auto childCount = [this] { return x11::get<Cardinal>(widget, XmNnumChildren); };
    const Cardinal ownChildren = childCount();
    forEachChild([](l_VYRDialog& child) { child.Build(); });
    // A child's build may run callbacks that unbuild or delete the dialog, and destroy its widgets at once.
    if (!built)
        return;
    // No child has added a widget, so a placeholder takes the work area's place; otherwise the
    // Apply gadget would become the work area.
    if (childCount() == ownChildren)
        x11::create(xmPushButtonGadgetClass, widget, "pipo");

    items[ApplyButton].widget = x11::create(xmPushButtonGadgetClass, widget, "Apply");
    XtManageChild(items[ApplyButton].widget);
    bindings.onCallback(items[ApplyButton].widget, XmNactivateCallback,
                        [this] { respond(ApplyButton, Apply, sharedNotification<VYRDlgDiaAPPLYNotification>()); });
}

void l_VYRDlgFile::applyLook()
{
    for (const char* field : {filterField, selectionField})
        giveEditorLook(part(field));
    for (const char* list : {directoryList, fileList}) {
        // The list's parent is the scrolled window that holds its scroll bars, so they are
        // coloured from there.
        const Widget scroller = XtParent(part(list));
        XmChangeColor(scroller, GlobalXResources.documentBackground);
        for (const char* bar : {XmNhorizontalScrollBar, XmNverticalScrollBar})
            if (const auto scrollBar = x11::get<Widget>(scroller, bar))
                XmChangeColor(scrollBar, GlobalXResources.documentBackground);
        giveEditorLook(part(list));
    }
    for (const ItemState& item : items)
        x11::set(item.widget, XmNfontList, GlobalXResources.documentFont);
}

void l_VYRDlgFile::bindCallbacks()
{
    // Multiple selection wins if both styles are set. It needs no list callback, because
    // okSelected reads the highlighted rows itself; single selection uses one to keep fileName
    // current. With neither style the list keeps its existing policy.
    if (isMultiple()) {
        x11::set(part(fileList), XmNselectionPolicy, XmEXTENDED_SELECT);
    } else if (hasStyle(VYRDlgFileSingleSelection)) {
        x11::set(part(fileList), XmNselectionPolicy, XmSINGLE_SELECT);
        bindings.onCallback(part(fileList), XmNsingleSelectionCallback, this, &l_VYRDlgFile::singleSelected);
    }
    bindings.onCallback(widget, XmNokCallback, this, &l_VYRDlgFile::okSelected);
    bindings.onCallback(widget, XmNhelpCallback, this, &l_VYRDlgFile::helpSelected);
    bindings.onCallback(widget, XmNcancelCallback,
                        [this] { respond(CancelButton, Cancel, sharedNotification<VYRDlgDiaCANCELNotification>()); });
}

void l_VYRDlgFile::update(unsigned long flags)
{
    // The dirty flags stay set, so a later update after building still applies them.
    if (!built)
        return;
    // The directory goes before the pattern: setting it also starts a search, which would
    // overwrite the text that applyPattern puts in.
    if (takeDirty(DirectoryDirty))
        x11::set(widget, XmNdirectory, x11::String(chosen.directory));
    if (takeDirty(PatternDirty))
        applyPattern();
    if (takeDirty(LabelsDirty))
        for (const ItemState& item : items)
            x11::set(item.widget, XmNlabelString, x11::String(item.text));
    if (takeDirty(SensitivitiesDirty))
        for (const ItemState& item : items)
            x11::set(item.widget, XmNsensitive, item.sensitive);
    // The flag is tested but not taken, so it is still set for the base class below. Clearing here
    // keeps files of an earlier answer out of the new display.
    if (isDirty(Dirty::Visibility) && GetVisibility() == VYRDlgShow)
        chosen.files.clear();
    StandardDialog::update(flags);
}

void l_VYRDlgFile::applyPattern()
{
    // In two calls: the search that a new pattern starts overwrites the text.
    x11::set(widget, XmNpattern, x11::String(chosen.pattern));
    if (chosen.directory.IsNull() || fileName.IsNull())
        return;
    // Both "/tmp" and "/tmp/" with "a.txt" give "/tmp/a.txt".
    const char* separator = chosen.directory.str().ends_with('/') ? "" : "/";
    x11::set(widget, XmNtextString, x11::String(chosen.directory + separator + fileName));
}

// ---- Answers

void l_VYRDlgFile::respond(Item button, Response response, VYRNotification* notification)
{
    if (!canBePressed(items[button].widget))
        return;
    // Stored before Advise, so that code reacting to the notification already finds the response.
    chosen.response = response;
    Advise(notification);
}

void l_VYRDlgFile::okSelected(XmFileSelectionBoxCallbackStruct* call)
{
    if (!canBePressed(items[OKButton].widget))
        return;
    const VYRUnicodeString value = x11::textOf(call->value);
    const VYRUnicodeString directory = x11::textOf(widget, XmNdirectory);
    if (isCapturing()) {
        chosen.selection = value;
        chosen.directory = directory;
        chosen.pattern = x11::textOf(widget, XmNpattern);
    }
    if (isMultiple()) {
        chosen.files = highlightedFiles();
        // A typed file joins the highlighted ones unless it is just the directory or already among
        // them. With /d/a and /d/b highlighted, typing /d/b leaves two files and typing /d/c makes
        // three.
        if (!value.IsNull() && value != directory && !std::ranges::count(chosen.files, value))
            chosen.files.push_back(value);
    }
    // Comes last, because whoever is advised may ask for the selection stored above.
    respond(OKButton, OK, sharedNotification<VYRDlgDiaOKNotification>());
}

void l_VYRDlgFile::helpSelected()
{
    // As an ordinary answer, Help sets the response and so meets the condition that DisplayBlocked
    // waits for.
    if (!l_VYRInteractiveApplication::fAutomaticContextualHelp) {
        respond(HelpButton, Help, sharedNotification<VYRDlgDiaHELPNotification>());
    } else if (canBePressed(items[HelpButton].widget)) {
        // The user asks what the parts of the dialog are for: a blocking display goes on waiting for the answer.
        QueryHelpOnContext();
    }
}

void l_VYRDlgFile::singleSelected()
{
    // Deselecting the row leaves no file, and fileName then keeps its last value. For "/tmp/a.txt"
    // it becomes "a.txt".
    if (const auto files = highlightedFiles(); files.size() == 1)
        fileName = after(files[0], lastPosition(files[0], "/"));
}

/// By position: the list's selected items still name the files of a directory that the user has left.
std::vector<VYRUnicodeString> l_VYRDlgFile::highlightedFiles() const
{
    const Widget list = part(fileList);
    // The array belongs to the list widget and must not be freed here. Positions count from 1, so
    // position 1 is rows[0].
    const auto* rows = x11::get<XmString*>(list, XmNitems);
    const std::span positions(x11::get<int*>(list, XmNselectedPositions),
                              x11::get<int>(list, XmNselectedPositionCount));

    std::vector<VYRUnicodeString> files;
    for (const int position : positions) {
        // An empty directory has one row, which is no path.
        if (const std::string row = x11::textOf(rows[position - 1]); row.starts_with('/'))
            files.emplace_back(row);
    }
    return files;
}

void l_VYRDlgFile::close()
{
    // The dialog is hidden only if advising is not refused and Advise returns true; otherwise it
    // stays as it is.
    if (!AdviseRefused() && Advise(sharedNotification<VYRDlgWindCloseNotification>()))
        SetVisibility(VYRDlgHide);
}

int l_VYRDlgFile::DisplayBlocked()
{
    // Callbacks during the wait may delete the dialog, yet chosen and dying are still read after
    // it.
    const KeepAlive whileWaiting(*this);
    const ScopedValue blocking(waiting, true);
    buildFather();
    beginBlockingDisplay();
    // An answer left from earlier would end the wait at once.
    chosen.response = NoAnswer;
    blockUntil([this] { return chosen.response != NoAnswer; });
    endBlockingDisplay();
    // The response is reset whatever it was, and an OK does not count if the dialog is dying by
    // then.
    return std::exchange(chosen.response, NoAnswer) == OK && !dying;
}
