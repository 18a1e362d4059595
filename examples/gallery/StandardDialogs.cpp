/*
 * Shows message boxes and file choosers that block until the user answers, and writes each answer
 * to one shared label. The topic's fill function creates the two frames and the label, then hands
 * the label on as a weak reference. Every button is the father of the box or chooser it opens.
 * Because a dialog may be deleted while its box is waiting, the handlers test their weak
 * references after the blocking call returns.
 */
#include "Topic.h"

#include <VYRDlgFile.h>
#include <VYRDlgFrame.h>
#include <VYRDlgLabel.h>
#include <VYRDlgNotify.h>
#include <VYRDlgPushButton.h>

namespace gallery {
namespace {

struct Message {
    const char* title;
    unsigned long style;
    const char* text;
};

// The array has static storage, so the handlers can keep a reference to an entry long after the
// loop that made the buttons has ended.
constexpr Message messages[] = {
    {"Question", VYRDlgNfyQuestion | VYRDlgNfyYesNoCancel, "Save the changes to bracket.part?"},
    {"Information", VYRDlgNfyInformation | VYRDlgNfyOK, "The solver converged after 14 iterations."},
    {"Warning", VYRDlgNfyWarning | VYRDlgNfyOKCancel,
     "212 elements are distorted.\nThe stresses near them may be wrong."},
    {"Error", VYRDlgNfyError | VYRDlgNfyAbortRetryIgnore, "The results cannot be written: the disk is full."},
};

void fillMessages(VYRDlgFrame& frame, const VYRWeak<VYRDlgLabel>& outcome)
{
    // Indexed directly by the result of DisplayBlocked, so the order matters: an answer of 2 gives
    // "Answer: Cancel".
    static constexpr const char* answers[] = {"none", "OK", "Cancel", "Yes", "No", "Retry", "Abort", "Ignore"};
    short column = 0;
    for (const Message& message : messages) {
        auto& button = add<VYRDlgPushButton>(frame, message.title, {0, column++});
        auto* box = new VYRDlgNotify(&button, "message", message.style);
        // The list {box} is checked before the handler starts; the label is checked again inside,
        // once the user has answered.
        on(button, button.GetPushBActivateNotification(), {box}, [box, &message, outcome] {
            const int answer = box->DisplayBlocked(message.text, message.title);
            if (outcome)
                outcome->SetTitle(std::string("Answer: ") + answers[answer]);
        });
    }
}

void addChooser(VYRDlgFrame& frame, short column, const char* title, unsigned long style,
                const VYRWeak<VYRDlgLabel>& outcome)
{
    auto& button = add<VYRDlgPushButton>(frame, title, {0, column});
    auto* chooser = new VYRDlgFile(&button, "chooser", style);
    chooser->SetTitle(title);
    // The chooser is tested again after the blocking call and before its selection is read. Any
    // result other than 1 counts as no selection.
    on(button, button.GetPushBActivateNotification(), {chooser}, [chooser = VYRWeak(chooser), outcome] {
        VYRUnicodeString first;
        const int count = chooser->DisplayBlocked() == 1 && chooser ? chooser->GetSelection(&first, 1) : 0;
        // Keeps what follows the last slash: "models/beam.part" becomes "beam.part". Without a
        // slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
        const std::string name = first.str().substr(first.str().rfind('/') + 1);
        // One name is fetched, while the count covers the whole selection: a count of 3 adds " and
        // 2 more".
        const std::string others = count > 1 ? " and " + std::to_string(count - 1) + " more" : "";
        if (outcome)
            outcome->SetTitle(name.empty() ? "No file was chosen" : "Chosen: " + name + others);
    });
}

void fill(VYRDlgDialog& dialog)
{
    auto& boxes = add<VYRDlgFrame>(dialog, "Message boxes", {0, 0, wholeCell}, VYRDlgGridLayout);
    auto& files = add<VYRDlgFrame>(dialog, "File dialogs", {1, 0, wholeCell}, VYRDlgGridLayout);
    auto& outcome = add<VYRDlgLabel>(dialog, "Nothing has been asked yet", {2, 0});
    fillMessages(boxes, &outcome);
    addChooser(files, 0, "Open a model", 0, &outcome);
    addChooser(files, 1, "Import load cases", VYRDlgFileMultipleSelection, &outcome);
}

const Topic topic{70, "Message boxes and files", fill};

} // namespace
} // namespace gallery
