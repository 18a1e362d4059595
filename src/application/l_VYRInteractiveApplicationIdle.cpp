/*
 * Runs the work that letters put off until the program is idle: taking objects down, deleting
 * them, updating the windows and raising dialogs. Requests wait in three queues, and one idle
 * subscription serves them all in that order through OnIdle and OnIdleCleanupSync. A busy letter
 * goes back to its queue for a later step. The end of the program takes the same path: Destroy
 * only records the request, and the next clean-up shuts down instead of updating.
 */
#include "application/l_VYRInteractiveApplication.h"

#include "VYRHashDico.h"
#include "VYRRecord.h"
#include "VYRSettingRepository.h"
#include "application/HostShell.h"
#include "core/WidgetToDestroy.h"
#include "core/WidgetToPark.h"
#include "core/l_VYRDialog.h"
#include "core/l_VYRDlgStatic.h"
#include "images/l_VYRDlgBmp.h"
#include "x11/Loop.h"

#include <algorithm>
#include <utility>

namespace {

// The letters are copied out so that the caller can walk them while the calls it makes add to the
// list.
std::vector<l_VYRDialog*> takeLetters(l_VYRDlgList& list)
{
    std::vector<l_VYRDialog*> letters;
    for (l_VYRDialog* letter : list.of<l_VYRDialog>())
        letters.push_back(letter);
    list.empty();
    return letters;
}

} // namespace

void l_VYRInteractiveApplication::registerDifferUpdate()
{
    if (appContext)
        SetReleaseEventListFlag();
}

void l_VYRInteractiveApplication::SetReleaseEventListFlag()
{
    // Only the first request subscribes; OnIdle clears the flag for the next round.
    if (!std::exchange(idleSubscribed, true))
        envelope->Subscribe(VYRIdleSubscription, idleCommand, this, OnIdleWP);
}

void l_VYRInteractiveApplication::AddObjectToBeZombified(l_VYRDialog* letter)
{
    // A letter already waiting for deletion needs no zombifying, and the set turns a second
    // request away without searching the queue.
    if (letter && !awaitingDeletion.contains(letter) && awaitingZombifying.insert(letter).second)
        zombieQueue += letter;
}

void l_VYRInteractiveApplication::AddDestroyObject(l_VYRDialog* letter)
{
    if (!letter || !awaitingDeletion.insert(letter).second)
        return;
    // Deletion replaces zombifying: the letter leaves the first queue, so it is never in both.
    if (awaitingZombifying.erase(letter)) {
        zombieQueue.at(zombieQueue.getPosition(letter));
        zombieQueue.deleteCurrent();
    }
    destroyQueue.push_back(letter);
    if (dragSource == letter)
        dragSource = nullptr;
    if (currentDropDialog == letter)
        currentDropDialog = nullptr;
    registerDifferUpdate();
}

void l_VYRInteractiveApplication::AddDialogToManage(l_VYRDialog* letter)
{
    if (letter && !std::ranges::count(manageQueue, letter))
        manageQueue.push_back(letter);
}

void l_VYRInteractiveApplication::OnIdleWP(VYRCommand*, int, void* data)
{
    if (data)
        static_cast<l_VYRInteractiveApplication*>(data)->OnIdle(1);
}

void l_VYRInteractiveApplication::OnIdle(int removeSubscription)
{
    DispatchButtonPressByPLE = 0;
    // Cleared before the work starts, so that a request made during the work subscribes a new
    // step.
    idleSubscribed = false;
    if (removeSubscription)
        envelope->RemoveSubscribe(VYRIdleSubscription, idleCommand);
    grabWindows::renew();

    // While a display blocks, only the busy state ends here. The queues stay untouched and
    // workLeftOver records that.
    if (fDisplayBlockedEntered) {
        endBusyState();
        workLeftOver = true;
        return;
    }
    OnIdleCleanupSync();
    if (dragState == DragRequested && !envelope->IsReplay())
        DragMainLoop();
    dragState = NoDrag;
    dragStartWidget = nullptr;
}

void l_VYRInteractiveApplication::OnIdleCleanupSync()
{
    parkQueuedWidgets();
    ZombifyObjects();
    DestroyObject();
    if (endingState != Ending::No) {
        shutDown();
    } else {
        // The busy state is read here, before endBusyState clears it, so that widgets get their
        // own cursors back after a watch.
        updateWindows(busyState == Busy::No ? 0 : Dirty::Cursor);
        manageQueuedDialogs();
        VYRDlgWidgetToDisable = nullptr;
    }
    endBusyState();
    workLeftOver = !awaitingZombifying.empty() || !destroyQueue.empty() || !manageQueue.empty();
}

void l_VYRInteractiveApplication::ZombifyObjects()
{
    for (l_VYRDialog* letter : takeLetters(zombieQueue)) {
        // The Destroy of an earlier letter may have handed this one to AddDestroyObject, which
        // strikes it from the set.
        if (!awaitingZombifying.contains(letter))
            continue;
        if (letter->IsBusy()) {
            // It also stays in awaitingZombifying, so a new request does not queue it twice.
            zombieQueue.insertTail(letter);
        } else {
            awaitingZombifying.erase(letter);
            letter->Destroy(0);
        }
    }
}

void l_VYRInteractiveApplication::DestroyObject()
{
    // Widgets go first, while the letters that their destroy callbacks name are still there.
    if (!destroyQueue.empty())
        destroyQueuedWidgets();
    // A dying letter releases its envelope, whose destructor may queue more letters or even come back here.
    const auto destroyScratch = std::exchange(destroyQueue, {});
    for (l_VYRDialog* letter : destroyScratch) {
        // A letter due for deletion must not be raised any more, even if it is still busy and has
        // to wait.
        std::erase(manageQueue, letter);
        if (letter->IsBusy()) {
            destroyQueue.push_back(letter);
        } else {
            delete letter;
            // Struck off only after the delete, so that a request made by the destructor for the
            // same letter is refused. It must go then, because a new letter may get the same
            // address.
            awaitingDeletion.erase(letter);
        }
    }
}

void l_VYRInteractiveApplication::updateWindows(unsigned long flags)
{
    // By index: the callbacks that an update runs may add windows.
    for (std::size_t i = 0; i < windowList.size(); ++i)
        windowList[i]->globalUpdate(flags);
}

void l_VYRInteractiveApplication::manageQueuedDialogs()
{
    // A dialog whose display blocks goes up alone: the others must not come over it.
    const auto first = manageQueue.size() == 1 ? manageQueue.begin()
                                               : std::ranges::find_if(manageQueue, &l_VYRDialog::blockedDisplayMark);
    if (first != manageQueue.end()) {
        l_VYRDialog* dialog = *first;
        // Taken out before manage runs, so that a clean-up from within it cannot raise the dialog
        // again. The other dialogs stay queued for a later step.
        manageQueue.erase(first);
        dialog->manage();
        return;
    }
    if (manageQueue.empty())
        return;

    l_VYRDlgList wanted;
    for (l_VYRDialog* dialog : std::exchange(manageQueue, {}))
        wanted.insertTail(dialog);
    l_VYRDlgList ordered;
    for (l_VYRDialog* window : windowList)
        window->ordermanagelist(wanted, ordered);
    // Children are listed before their fathers, and must be mapped after them.
    for (auto dialogs = takeLetters(ordered); !dialogs.empty(); dialogs.pop_back())
        dialogs.back()->manage();
}

void l_VYRInteractiveApplication::Destroy()
{
    dragState = NoDrag;
    if (VYRRecord* record = VYRRecord::GetMain(); record->RecordMod() != VYRRecordOff)
        record->EndMode(record->RecordMod());
    sReturnCode = 0;
    // Only the first request counts; a later call does not turn HandedToHost back into Requested.
    if (endingState == Ending::No)
        endingState = Ending::Requested;
    SetSession(nullptr);
    registerDifferUpdate();
}

void l_VYRInteractiveApplication::shutDown()
{
    // The loop walks its own copy, whatever Destroy does to windowList.
    for (l_VYRDialog* window : std::exchange(windowList, {}))
        window->Destroy(1);
    // Deletes the letters that the windows queued while they were being taken down.
    DestroyObject();
    // Must be set before the main loop is woken, since the loop would otherwise find no reason to
    // stop.
    endFlag = true;
    wakeMainLoop();
    l_VYRDlgBmp::FreeIconCache();
    Static = nullptr;
    saveSettings();

    // The host is told from a work procedure, after the current callbacks have returned. The
    // change of state keeps a further clean-up from adding a second one.
    if (embedded && endingState == Ending::Requested) {
        endingState = Ending::HandedToHost;
        endWork = XtAppAddWorkProc(appContext, EndWP, this);
    }
}

void l_VYRInteractiveApplication::wakeMainLoop()
{
    x11::wakeLoop(topLevel, hostShell::Name);
}

void l_VYRInteractiveApplication::saveSettings()
{
    for (VYRSettingRepository** repository : {&DialogPosition, &DialogEditStack}) {
        // The pointer is cleared as the repository is saved, so a second shutdown does not save it
        // again.
        if (*repository)
            std::exchange(*repository, nullptr)->SaveRepository(nullptr);
    }
}

Boolean l_VYRInteractiveApplication::EndWP(XtPointer data)
{
    static_cast<l_VYRInteractiveApplication*>(data)->End();
    // True tells Xt to remove the work procedure, so End runs once.
    return True;
}

void l_VYRInteractiveApplication::End()
{
    endWork = 0;
    envelope->EndApplication();
    // The histories belong to the dictionary's user, not to the dictionary, so each is deleted as
    // its real type before the dictionary goes.
    if (VYRDlgStackHashVoid)
        for (const auto& [editorName, history] : *VYRDlgStackHashVoid)
            delete static_cast<VYRListValVYRUnicodeString*>(history);
    delete std::exchange(VYRDlgStackHashVoid, nullptr);
}
