#pragma once

#include "VYREventSubscriber.h"
#include "VYRNotification.h"
#include "VYRString.h"
#include "VYRUnicodeString.h"

#include <list>

class VYRMarshal;

/// What SaveState and RestoreState answer.
namespace VYRRecordResult {
constexpr int Done = 0;
constexpr int NotSaved = 2;    ///< SaveState: not handled; whatever was written is discarded.
constexpr int Replayed = 3;    ///< RestoreState: a success, like Done.
constexpr int NotRestored = 4; ///< RestoreState: not handled; the step is skipped.
} // namespace VYRRecordResult

/// A node of the command tree. A father does not own its children: when it dies they become orphans.
class VYRCommand : public VYREventSubscriber {
    VYR_DECLARE_CLASS;

    enum Propagation { TransmitToFather, DontTransmitToFather };
    using AnalyseFunction = std::function<void(VYRCommand* sender, VYRNotification*)>;

    explicit VYRCommand(VYRCommand* father = nullptr, const VYRString& name = VYRString());
    ~VYRCommand() override;

    VYRCommand* GetFather() const { return commandFather; }
    /// Refuses a father that lies below this command.
    void SetFather(VYRCommand* father);
    virtual const VYRString& GetName() const;
    virtual void SetName(const VYRString& name);

    /// Sends from this command. Delivery starts at `to` (at the father for null), climbs the fathers and ends at the
    /// first command with a matching callback; all of its matching callbacks run before the call returns. A callback
    /// may delete anything: delivery stops when the sender, the receiver or the notification is gone.
    void SendNotification(VYRCommand* to, VYRNotification* notification);

    /// Calls a member of this object for `notification` sent by `from`; null means any, for both. A notification
    /// matches by address, or by class when the class has a meta class of its own. Answers 0, with a report, when
    /// this object is not a T.
    ///
    ///     AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), &Panel::onApply, nullptr);
    template <class T>
    VYRCallback AddAnalyseNotificationCB(VYRCommand* from, VYRNotification* notification,
                                         void (T::*method)(VYRCommand* sender, VYRNotification*, void* data),
                                         void* data = nullptr)
    {
        if (!checkReceiver(dynamic_cast<T*>(this)))
            return 0;
        return AddAnalyseNotificationCB(from, notification, bindChecked<T>(method, data));
    }
    VYRCallback AddAnalyseNotificationCB(VYRCommand* from, VYRNotification* notification, AnalyseFunction function);
    void RemoveAnalyseNotificationCB(VYRCallback callback);
    /// Removes the callbacks that were added with these two arguments.
    void RemoveAnalyseNotificationCB(VYRCommand* from, VYRNotification* notification);
    /// One stop of a delivery: runs the matching callbacks, and lets the notification climb when there is none.
    virtual Propagation AnalyseNotification(VYRCommand* from, VYRNotification* notification);

    /// Deletes the command at a later idle time, once no notification from or to its subtree is being delivered.
    /// It may be asked twice, and the command may die first.
    virtual void RequestDelayedDestruction();
    /// Deletes at once, whatever the reference count. Accepts null.
    static void Deletion(VYRCommand* command);
    /// Marks the command dead: it receives nothing more, and notifications pass it by.
    virtual void LogicalDeath();
    bool IsLogicallyDead() const { return logicallyDead; }

    /// The base command only keeps track of being active. All three answer 0.
    virtual int Activate(VYRCommand* from, VYRNotification* notification);
    virtual int Desactivate(VYRCommand* from, VYRNotification* notification);
    virtual int Cancel(VYRCommand* from, VYRNotification* notification);
    bool IsActiveCommand() const { return activeCommand; }

    /// Asks for an object by class name. The base command passes the question to its father; null at the root.
    virtual void* SendCommandSpecificObject(const char* className, VYRNotification* notification);
    virtual void SetPrompt(const VYRUnicodeString& prompt);
    virtual VYRUnicodeString GetPrompt();
    /// The prompt, or the father's status prompt when there is none.
    virtual VYRUnicodeString GetStatusPrompt();

    /// Hooks for an application's own commands. Nothing in this library calls them.
    virtual void BeginCommand() {}
    virtual void EndCommand() {}
    virtual void Reset() {}
    virtual void UndoCommand() {}
    virtual VYRBaseUnknown* GetGlobalUndo() { return nullptr; }

    int IsCapture() const;
    int IsReplay() const;
    /// During a capture: writes what RestoreState needs to send `notification` again. Answers a VYRRecordResult;
    /// the base command records nothing.
    virtual int SaveState(VYRNotification* notification, VYRMarshal& stream);
    /// During a replay: `recorded->GetNotificationName()` is the class name of the notification that was saved.
    virtual int RestoreState(VYRNotification* recorded, VYRMarshal& stream);

private:
    friend class VYRRecord;
    struct AnalyseEntry;

    static std::list<VYRCommand*>& childrenOf(VYRCommand* father);
    void destroyWhenUnused();

    VYRCommand* commandFather;
    std::list<VYRCommand*> commandChildren;
    std::list<VYRCommand*>::iterator placeAmongSiblings;
    VYRString commandName;
    VYRString recordPath;
    VYRUnicodeString commandPrompt;
    std::vector<std::shared_ptr<AnalyseEntry>> analyseEntries;
    bool logicallyDead = false;
    bool destructionRequested = false;
    bool activeCommand = false;
};
