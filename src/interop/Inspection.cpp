/*
 * Serves an inspection tool through client messages and the DIALOG_ATOM selection. A message
 * announces a command, the handler fetches the command's bytes from the selection, and answer
 * executes it and takes the selection over to offer the reply. Xt then calls giveAnswer for each
 * reader and answerTaken when a transfer is done. currentAnswer and inTransfer hold the reply's
 * memory between these calls.
 */
#include "interop/Inspection.h"

#include "core/l_VYRDialog.h"
#include "interop/DialogSelection.h"
#include "interop/Flash.h"
#include "x11/Resources.h"
#include "x11/WidgetRef.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

namespace {

using Word = std::uint32_t;

// The values are the numbers sent by the tool, 0 to 3 in this order, so a new command may only go
// at the end.
enum Command : Word { SendDialogTree, SetValues, Values, FlashObject };
enum Result : Word { Answered, WrongProtocol, Refused };

constexpr Word protocolVersion = 1;
// Command and result are the last two words of the 16-byte header: bytes 8 to 11 and 12 to 15.
constexpr std::size_t headerSize = 16, commandOffset = 8, resultOffset = 12;

// The four words of the client message, in the order of its data. object is the serial of the
// object asked about.
struct Announcement {
    Word atom, version, time, object;
};

/// What follows the header; nothing when the command is refused.
using Body = std::optional<std::string>;

// Copies the number as it lies in memory, so words go out in this machine's byte order.
template <class Number>
void append(std::string& bytes, Number number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Cuts the number to 32 bits, which keeps each field four bytes long where std::size_t has eight.
void appendWord(std::string& bytes, std::size_t number)
{
    append(bytes, static_cast<Word>(number));
}

Word kindOf(const l_VYRDialog& object)
{
    constexpr struct {
        Word kind;
        Kind::Code code;
    } kinds[] = {
        {1, Kind::BarMenu},    {2, Kind::CheckButton},    {3, Kind::CheckItem},  {4, Kind::Combo},
        {5, Kind::Container},  {6, Kind::ContextualMenu}, {8, Kind::Document},   {9, Kind::Editor},
        {10, Kind::File},      {11, Kind::Frame},         {12, Kind::IconBox},   {13, Kind::Label},
        {14, Kind::Motif},     {15, Kind::MultiList},     {16, Kind::Notify},    {17, Kind::PushButton},
        {18, Kind::PushItem},  {19, Kind::RadioButton},   {20, Kind::RadioItem}, {21, Kind::SelectorList},
        {22, Kind::Separator}, {23, Kind::SeparatorItem}, {24, Kind::Slider},    {25, Kind::Spinner},
        {26, Kind::Splitter},  {27, Kind::StatusBar},     {28, Kind::SubMenu},   {29, Kind::TabContainer},
        {30, Kind::TabPage},   {31, Kind::ToolBar},
    };
    // The rows are tried in order, so an object that answers to several kinds is reported as the
    // earliest. 0 stands for none of them.
    for (const auto& [kind, code] : kinds)
        if (object.IsAKindOf(code))
            return kind;
    return 0;
}

/// Each object is followed by its descendants and then by a null.
std::vector<l_VYRDialog*> treeOf(l_VYRDialog& document)
{
    l_VYRDlgList list;
    document.dumpTree(&list);
    std::vector<l_VYRDialog*> entries;
    // The nulls are copied too, since they mark where the descendants of an object end.
    for (l_VYRDialog* entry : list.of<l_VYRDialog>())
        entries.push_back(entry);
    return entries;
}

l_VYRDialog* findObject(l_VYRDialog& document, Word identifier)
{
    for (l_VYRDialog* object : treeOf(document))
        if (object && object->serial == identifier)
            return object;
    return nullptr;
}

Body describeTree(l_VYRDialog& document)
{
    std::vector<l_VYRDialog*> objects = treeOf(document);
    std::string body, names;
    // The count includes the nulls. A document with one child gives the entries document, child,
    // null, null, written as 4 and then 1, 2, 0, 0.
    appendWord(body, objects.size());
    std::size_t number = 0;
    for (const l_VYRDialog* entry : objects)
        appendWord(body, entry ? ++number : 0);

    std::erase(objects, nullptr);
    // Each object gets a record of three words after the entries. In the example of four entries
    // and two objects, 20 bytes are written so far and 24 follow, so the names start at 44.
    const std::size_t namesOffset = body.size() + 3 * sizeof(Word) * objects.size();
    for (const l_VYRDialog* object : objects) {
        appendWord(body, object->serial);
        appendWord(body, kindOf(*object));
        // The offset counts from this field itself, so it must be taken before the field is
        // appended. In the example the first field lies at 28 and its name at 44, which gives 16.
        appendWord(body, namesOffset + names.size() - body.size());
        names += object->GetName().str() + '\0';
    }
    return body + names;
}

Body describeValues(l_VYRDialog* object)
{
    // An empty Body makes the answer Refused, which is how an unknown identifier is reported.
    if (!object)
        return {};
    DRECT rect;
    object->GetRectDimensions(&rect);
    const std::string& title = object->GetTitle().str();
    printf("\n%s : x=%d, y=%d, width=%d, height=%d\n", title.c_str(), rect.x, rect.y, rect.width, rect.height);

    std::string body;
    for (const std::int32_t value : {rect.x, rect.y, rect.width, rect.height})
        append(body, value);
    append(body, static_cast<std::uint16_t>(object->IsSetSensitivity()));
    // Fills up the 16 bits of the sensitivity, so that the words after it stay aligned to four
    // bytes.
    append(body, std::uint16_t{0});
    appendWord(body, object->GetVisibility());
    // This offset counts from the start of the header, unlike those of the names: 16 for the
    // header, 24 for the fields before and 4 for this one put the title at 44.
    appendWord(body, headerSize + body.size() + sizeof(Word));
    return body + title + '\0';
}

DRECT rootAreaOf(Widget widget)
{
    Position x = 0, y = 0;
    XtTranslateCoords(widget, 0, 0, &x, &y);
    return {x, y, x11::get<Dimension>(widget, XmNwidth), x11::get<Dimension>(widget, XmNheight)};
}

/// The part of the widget that its ancestors up to the shell do not clip.
DRECT visibleAreaOf(Widget widget)
{
    DRECT area = rootAreaOf(widget);
    for (Widget above = XtParent(widget); above && !XtIsShell(above); above = XtParent(above)) {
        const DRECT clip = rootAreaOf(above);
        // Both far edges are worked out before x and y move. An area at x 10 of width 100 under an
        // ancestor at x 50 of width 30 ends at min(110, 80) = 80, starts at 50 and keeps a width
        // of 30.
        const int right = std::min(area.x + area.width, clip.x + clip.width);
        const int bottom = std::min(area.y + area.height, clip.y + clip.height);
        area.x = std::max(area.x, clip.x);
        area.y = std::max(area.y, clip.y);
        // Without an overlap the difference is negative; 0 marks the area as wholly hidden.
        area.width = std::max(right - area.x, 0);
        area.height = std::max(bottom - area.y, 0);
    }
    return area;
}

Body flashObject(l_VYRDialog* object)
{
    const Widget widget = object ? object->GetBaseWidget(0) : nullptr;
    if (!x11::isLive(widget))
        return {};
    DRECT area;
    object->GetRectDimensions(&area);
    object->GetAbsolutePosition(area.x, area.y);
    // A window's rectangle is its frame's, and for an MDI child its position is in the client area: what is flashed is
    // the widget that shows the window's contents.
    if (object->IsAKindOf(Kind::Window))
        area = visibleAreaOf(widget);
    printf("\nFlash %s, x=%d, y=%d\n", XtName(widget), area.x, area.y);
    printf("      %s, w=%d, h=%d\n", XtName(widget), area.width, area.height);
    // A widget clipped away entirely is refused, as X allows no window without width or height.
    if (area.width < 1 || area.height < 1)
        return {};
    flash(XtParent(widget), area);
    // A Body that holds a string, however short, reports Answered, whereas {} would report
    // Refused.
    return "";
}

Body execute(Word command, l_VYRDialog& document, Word identifier)
{
    switch (command) {
    case SendDialogTree:
        printf("SendDialogTree");
        return describeTree(document);
    case SetValues:
        printf("SetValues");
        return {};
    case Values:
        printf("Values");
        return describeValues(findObject(document, identifier));
    case FlashObject:
        printf("Flash");
        return flashObject(findObject(document, identifier));
    default:
        return {};
    }
}

std::shared_ptr<std::string> currentAnswer;
/// Xt reads an answer until its transfer is done, by when the next command may have replaced it.
std::deque<std::shared_ptr<std::string>> inTransfer;

Boolean giveAnswer(Widget, Atom*, Atom*, Atom* type, XtPointer* value, unsigned long* length, int* format)
{
    // Without an answer the reader is told that the conversion failed.
    if (!currentAnswer)
        return False;
    printf("CommandAnswer\n");
    // The value handed out points into this string. Xt does not free it, because a done procedure
    // is registered, so the entry here has to keep it alive.
    inTransfer.push_back(currentAnswer);
    *type = DIALOG_ATOM;
    *value = currentAnswer->data();
    *length = currentAnswer->size();
    *format = 8;
    return True;
}

// Xt does not say which transfer is done, so all answers are kept until every one is.
void answerTaken(Widget, Atom*, Atom*)
{
    static std::size_t done = 0;
    printf("CommandDone\n\n");
    fflush(stdout);
    // With two transfers open, the first call counts 1 of 2 and keeps everything; the second
    // reaches 2 and clears the list.
    if (++done < inTransfer.size())
        return;
    // The current answer is dropped only if it was the last one handed out. A newer one that
    // nobody has read yet stays on offer.
    if (!inTransfer.empty() && inTransfer.back() == currentAnswer)
        currentAnswer.reset();
    inTransfer.clear();
    done = 0;
}

void answer(Widget shell, l_VYRDialog& document, const Announcement& announcement, const std::string& request)
{
    printf("GetCommand ...");
    Word command = 0;
    // The receiver has checked that the request holds a whole header, so these four bytes exist.
    // Copying them avoids a read from an unaligned address.
    memcpy(&command, &request[commandOffset], sizeof command);
    const bool understood = announcement.atom == DIALOG_ATOM && announcement.version == protocolVersion;
    // A request of another protocol is not executed but still gets an answer, with WrongProtocol
    // in its header.
    const Body body = understood ? execute(command, document, announcement.object) : Body();
    printf("\n");

    // The first 12 bytes of the request are echoed, and the result word completes the 16-byte
    // header before the body.
    currentAnswer = std::make_shared<std::string>(request.substr(0, resultOffset));
    append(*currentAnswer, !understood ? WrongProtocol : body ? Answered : Refused);
    *currentAnswer += body.value_or("");
    // Ownership is claimed with the time of the announcement, and X refuses it if the selection
    // has changed hands since.
    if (!XtOwnSelection(shell, DIALOG_ATOM, announcement.time, giveAnswer, nullptr, answerTaken))
        printf("Cannot own Dialog Atom\n");
    fflush(stdout);
}

} // namespace

void l_VYRDlgEventHandler(Widget shell, l_VYRDialog* document, XEvent* event)
{
    if (event->type != ClientMessage)
        return;
    // The atom has to exist before the comparison below, or no message could match it.
    if (!DIALOG_ATOM)
        dialogSelection::intern(XtDisplay(shell));
    if (event->xclient.message_type != DIALOG_ATOM)
        return;

    // Xlib keeps the 32-bit data of a message in longs; the cast drops what lies above.
    const auto word = [event](int index) { return static_cast<Word>(event->xclient.data.l[index]); };
    const Announcement announcement{word(0), word(1), word(2), word(3)};
    // The bytes arrive later, when the event is gone and the document may be too. Hence the
    // announcement is copied, and the serial is kept to tell the document from a new object at the
    // same address.
    const auto receive = [=, liveShell = x11::WidgetRef(shell), serial = document->serial](Atom type,
                                                                                           const std::string& request) {
        // isLiving has to come first, because the other two tests read the document.
        const bool documentLives = l_VYRDialog::isLiving(document) && document->serial == serial && !document->dying;
        if (documentLives && liveShell && type == DIALOG_ATOM && request.size() >= headerSize)
            answer(liveShell, *document, announcement, request);
    };
    dialogSelection::request(shell, announcement.time, receive);
}
