/*
 * Keeps commands in a tree and carries notifications up it. SendNotification walks from the
 * receiver through its fathers until AnalyseNotification finds a matching registration. The
 * functions called may delete the sender, the notification or the receiver, so each step checks
 * weak references before touching them again. Requested destruction waits for idle time through
 * whenUnused.
 */
#include "VYRCommand.h"

#include "VYRRecord.h"
#include "VYRServices.h"
#include "commands/Activity.h"
#include "objects/CallbackEntry.h"

VYR_DEFINE_CLASS_IN(VYRCommand, VYREventSubscriber, "Platform");

namespace {

/// Null when the notification's class only inherits a meta class: its instances then have nothing in common.
const VYRMetaClass* ownMetaClass(const VYRNotification* notification)
{
    const VYRMetaClass* meta = notification ? notification->GetMetaObject() : nullptr;
    if (!meta || meta == VYRNotification::MetaObject())
        return nullptr;
    return !meta->type || *meta->type == typeid(*notification) ? meta : nullptr;
}

} // namespace

/// The references are weak, so that a new object at the address of a dead one matches nothing.
struct VYRCommand::AnalyseEntry {
    // A registration for a whole class outlives the notification it was made with.
    bool isStale() const { return sender.expired() || (notification.expired() && !notificationClass); }

    bool matches(const VYRCommand* from, const VYRNotification* sent) const
    {
        // An entry without a sender accepts every sender, and below, one without a notification
        // accepts every notification.
        if (removed || isStale() || (sender && sender.get() != from))
            return false;
        if (notificationClass)
            return notificationClass == ownMetaClass(sent);
        return !notification || notification.get() == sent;
    }

    VYRCallback id;
    VYRWeak<VYRCommand> sender;
    VYRWeak<VYRNotification> notification;
    const VYRMetaClass* notificationClass;
    AnalyseFunction function;
    // A delivery under way holds its own references to entries, so erasing one from the list is
    // not enough to stop it being called.
    bool removed = false;
};

std::list<VYRCommand*>& VYRCommand::childrenOf(VYRCommand* father)
{
    // Commands without a father are kept here. The list is never destroyed, so commands that die
    // at program exit can still leave it.
    static auto& roots = *new std::list<VYRCommand*>;
    return father ? father->commandChildren : roots;
}

VYRCommand::VYRCommand(VYRCommand* father, const VYRString& name)
    : commandFather(father), placeAmongSiblings(childrenOf(father).insert(childrenOf(father).end(), this)),
      commandName(name)
{
}

VYRCommand::~VYRCommand()
{
    // Children are not deleted but become roots. Each call takes one out of the list, which ends
    // the loop.
    while (!commandChildren.empty())
        commandChildren.front()->SetFather(nullptr);
    childrenOf(commandFather).erase(placeAmongSiblings);
}

void VYRCommand::SetFather(VYRCommand* father)
{
    if (father == commandFather)
        return;
    // A cycle would make every walk towards the root endless. The walk starts at the new father
    // itself, so a command cannot be its own father either.
    for (const VYRCommand* ancestor = father; ancestor; ancestor = ancestor->commandFather) {
        if (ancestor == this) {
            VYRSysCheckFailure("a command cannot be its own ancestor:", GetName(), nullptr, nullptr, __FILE__,
                               __LINE__);
            return;
        }
    }
    // Splicing keeps the stored iterator valid. The father changes only afterwards, because it
    // determines the list to take from.
    childrenOf(father).splice(childrenOf(father).end(), childrenOf(commandFather), placeAmongSiblings);
    commandFather = father;
}

const VYRString& VYRCommand::GetName() const
{
    return commandName;
}

void VYRCommand::SetName(const VYRString& name)
{
    commandName = name;
}

void VYRCommand::SendNotification(VYRCommand* to, VYRNotification* notification)
{
    if (!notification)
        return;
    // Must be asked before ProgramActs is created below, since from then on the program counts as
    // acting. Only what comes from the user is saved.
    if (!platform::programIsActing())
        VYRRecord::GetMain()->SaveState(this, notification);

    const platform::ProgramActs acting;
    const platform::InUse sender(this);
    const platform::InUse sent(notification);
    for (VYRCommand* command = to ? to : commandFather; command; command = command->commandFather) {
        // A logically dead command is skipped, but its ancestors still get the notification.
        if (command->logicallyDead)
            continue;
        const platform::InUse receiver(command);
        if (command->AnalyseNotification(this, notification) == DontTransmitToFather)
            return;
        // Checked before the loop reads the father of a command that may be gone.
        if (sender.died() || sent.died() || receiver.died())
            return;
    }
}

VYRCommand::Propagation VYRCommand::AnalyseNotification(VYRCommand* from, VYRNotification* notification)
{
    // A copy, because the functions may add or remove entries. One added meanwhile is not called
    // for this notification.
    std::vector<std::shared_ptr<AnalyseEntry>> matching;
    for (const auto& entry : analyseEntries)
        if (entry->matches(from, notification))
            matching.push_back(entry);

    const VYRWeak self(this);
    const VYRWeak sender(from);
    const VYRWeak sent(notification);
    for (const auto& entry : matching) {
        // The command's own life is tested first, as logicallyDead is one of its members.
        if (self.expired() || logicallyDead || sender.expired() || sent.expired())
            break;
        if (!entry->removed)
            entry->function(from, notification);
    }
    // Reads only a local variable, so it works even if this command has died. A match stops the
    // notification even when its function was not reached.
    return matching.empty() ? TransmitToFather : DontTransmitToFather;
}

VYRCallback VYRCommand::AddAnalyseNotificationCB(VYRCommand* from, VYRNotification* notification,
                                                 AnalyseFunction function)
{
    if (!function)
        return 0;
    // Sweeping only when the vector would grow keeps adding cheap.
    if (analyseEntries.size() == analyseEntries.capacity())
        std::erase_if(analyseEntries, [](const auto& entry) { return entry->isStale(); });
    const VYRCallback id = platform::nextCallbackId();
    // If the notification has a meta class of its own, the entry is for all notifications of that
    // class, otherwise for that very object.
    analyseEntries.push_back(std::make_shared<AnalyseEntry>(
        AnalyseEntry{id, from, notification, ownMetaClass(notification), std::move(function)}));
    return id;
}

void VYRCommand::RemoveAnalyseNotificationCB(VYRCallback callback)
{
    // The assignment is intended: it marks the entry for deliveries under way and also decides the
    // erasure.
    std::erase_if(analyseEntries, [&](const auto& entry) { return entry->removed = entry->id == callback; });
}

void VYRCommand::RemoveAnalyseNotificationCB(VYRCommand* from, VYRNotification* notification)
{
    std::erase_if(analyseEntries, [&](const auto& entry) {
        const bool sameNotification = entry->notificationClass ? entry->notificationClass == ownMetaClass(notification)
                                                               : entry->notification.get() == notification;
        // A null sender is no wildcard here: it does not match entries made for a living sender.
        return entry->removed = entry->sender.get() == from && sameNotification;
    });
}

void VYRCommand::RequestDelayedDestruction()
{
    // Further requests do nothing, so the command is not disposed of twice.
    if (!std::exchange(destructionRequested, true))
        destroyWhenUnused();
}

void VYRCommand::destroyWhenUnused()
{
    platform::whenUnused(this, [this] { deleteIfAllocated(); });
}

// Acts at once, even while the command is in use.
void VYRCommand::Deletion(VYRCommand* command)
{
    if (command)
        command->deleteIfAllocated();
}

void VYRCommand::LogicalDeath()
{
    // The command stays in the tree but analyses nothing more, even in the middle of a delivery.
    logicallyDead = true;
}

int VYRCommand::Activate(VYRCommand*, VYRNotification*)
{
    activeCommand = true;
    return 0;
}

int VYRCommand::Desactivate(VYRCommand*, VYRNotification*)
{
    activeCommand = false;
    return 0;
}

int VYRCommand::Cancel(VYRCommand* from, VYRNotification* notification)
{
    // The qualified call bypasses an override of Desactivate in a derived class.
    return VYRCommand::Desactivate(from, notification);
}

void* VYRCommand::SendCommandSpecificObject(const char* className, VYRNotification* notification)
{
    // Goes up until an ancestor's override answers; null when none does.
    return commandFather ? commandFather->SendCommandSpecificObject(className, notification) : nullptr;
}

void VYRCommand::SetPrompt(const VYRUnicodeString& prompt)
{
    commandPrompt = prompt;
}

VYRUnicodeString VYRCommand::GetPrompt()
{
    return commandPrompt;
}

VYRUnicodeString VYRCommand::GetStatusPrompt()
{
    const VYRUnicodeString prompt = GetPrompt();
    // An empty prompt falls back on the nearest ancestor that has one.
    return prompt.IsNull() && commandFather ? commandFather->GetStatusPrompt() : prompt;
}

int VYRCommand::IsCapture() const
{
    return VYRRecord::GetMain()->IsCapture();
}

int VYRCommand::IsReplay() const
{
    return VYRRecord::GetMain()->IsReplay();
}

int VYRCommand::SaveState(VYRNotification*, VYRMarshal&)
{
    return VYRRecordResult::NotSaved;
}

int VYRCommand::RestoreState(VYRNotification*, VYRMarshal&)
{
    return VYRRecordResult::NotRestored;
}
