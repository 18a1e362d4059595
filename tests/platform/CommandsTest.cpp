#include "Support.h"

#include "VYRApplication.h"
#include "VYRCleaner.h"
#include "VYRThrMessageQueue.h"

#include <poll.h>
#include <thread>

VYR_DEFINE_CLASS(Ping, VYRNotification);

namespace {

class Commands : public testing::Test {
protected:
    /// A callback that leaves a mark in the log.
    auto note(char mark)
    {
        return [this, mark](auto...) { log += mark; };
    }

    void subscribe(VYRCommand* command, std::function<void()> function)
    {
        application.Subscribe(VYRIdleSubscription, command, &functions.emplace_back(std::move(function)),
                              [](VYRCommand*, int, void* data) { (*static_cast<std::function<void()>*>(data))(); });
    }

    PlainLoop loop;
    VYRApplication application;
    Ping ping;
    std::string log;
    std::list<std::function<void()>> functions;
};

struct Counter : VYRCommand {
    void onNotification(VYRCommand*, VYRNotification*, void* data) { ++*static_cast<int*>(data); }
    void onEvent(const char*, void* publisher, VYRNotification*, void* data) { *static_cast<void**>(data) = publisher; }
};

struct Numbered : VYRThrMessage {
    Numbered(int thread, int number) : thread(thread), number(number) {}
    int thread, number;
};

struct Queue : VYRThrMessageQueue {
    int MessageHandler(VYRThrMessage_var message) override
    {
        handle(static_cast<Numbered&>(*message.get()));
        return 0;
    }
    std::function<void(Numbered&)> handle;
};

bool wakesUpWithin(int milliseconds)
{
    pollfd bell{VYREventLoop::WakeUpDescriptor(), POLLIN, 0};
    return poll(&bell, 1, milliseconds) == 1;
}

} // namespace

extern "C" VYRThrMessage* VYRThrMsgCreateNumbered()
{
    return new Numbered(0, 0);
}

TEST(Objects, MetaClassesAnswerInheritance)
{
    const Ping ping;
    EXPECT_STREQ(ping.IsA(), "Ping");
    EXPECT_TRUE(ping.IsAKindOf("VYRNotification") && ping.IsAKindOf("VYRBaseUnknown"));
    EXPECT_FALSE(ping.IsAKindOf("VYRCommand") || VYRNotification::MetaObject()->IsAKindOf(Ping::MetaObject()));
    EXPECT_EQ(fct_RetrieveMetaObject("Ping", 1, nullptr, "VYRNull", "Dialog", 0), Ping::meta_object);
    EXPECT_NE(Ping::ClassId(), VYRNotification::ClassId());
}

TEST(Objects, OnlyWhatNewMadeIsFreedByCounting)
{
    struct Holder : VYRCommand {
        using VYRCommand::VYRCommand;
        Ping member;
    };
    // The inner object is built between the outer one's allocation and its construction.
    auto* holder = new Holder(new Holder);
    const VYRWeak father(holder->GetFather());
    const VYRWeak member(&holder->member);
    member->Release();
    member->Release();
    EXPECT_TRUE(member);

    VYRSysWeakRef* reference = holder->GetComponentWeakRef();
    EXPECT_EQ(reference->GetComponent(), holder);
    EXPECT_EQ(holder->AddRef(), 3u);
    holder->Release();
    EXPECT_EQ(holder->Release(), 1u);

    father->Release();
    EXPECT_FALSE(father);
    EXPECT_EQ(holder->GetFather(), nullptr);
    holder->Release();
    EXPECT_EQ(reference->GetComponent(), nullptr);
    reference->Release();
}

TEST(Objects, ModulesMakeObjectsByName)
{
    if (const auto outcome = rig::rerunWith({{"LD_LIBRARY_PATH", TEST_MODULE_FOLDER}})) {
        EXPECT_THAT(*outcome, Succeeded());
        return;
    }
    int parameter = 21;
    const std::unique_ptr<int> made(
        static_cast<int*>(VYRCreateExternalObject("Doubled", nullptr, "TestModule", &parameter)));
    EXPECT_THAT(made, testing::Pointee(42));
    EXPECT_EQ(VYRCreateExternalObject("Missing", nullptr, "TestModule", &parameter), nullptr);
    EXPECT_EQ(VYRCreateExternalObject("Doubled", nullptr, "NoModule", &parameter), nullptr);
}

TEST_F(Commands, DeliveryEndsAtTheFirstCommandThatHasAMatch)
{
    VYRCommand panel(&application), button(&panel), other(&panel);
    application.AddAnalyseNotificationCB(nullptr, nullptr, note('A'));
    panel.AddAnalyseNotificationCB(&button, &ping, note('1'));
    panel.AddAnalyseNotificationCB(&button, nullptr, note('2'));

    button.SendNotification(&button, &ping);
    other.SendNotification(&other, &ping);
    button.SendNotification(&application, &ping);
    panel.RemoveAnalyseNotificationCB(&button, &ping);
    button.SendNotification(&button, &ping);
    panel.LogicalDeath();
    button.SendNotification(&button, &ping);
    EXPECT_EQ(log, "12AA2A");

    EXPECT_NE(complaintsOf([&] { application.SetFather(&button); }), "");
    EXPECT_EQ(application.GetFather(), nullptr);
}

TEST_F(Commands, NotificationsMatchByClassOnlyWhenItHasItsOwnMetaClass)
{
    struct Derived : Ping {
    } derived, otherDerived;
    VYRNotification plain, otherPlain;
    Ping fresh;
    application.AddAnalyseNotificationCB(nullptr, &ping, note('p'));
    application.AddAnalyseNotificationCB(nullptr, &plain, note('n'));
    application.AddAnalyseNotificationCB(nullptr, &derived, note('d'));
    for (VYRNotification* sent : std::vector<VYRNotification*>{&fresh, &otherPlain, &otherDerived, &plain, &derived})
        application.SendNotification(&application, sent);
    EXPECT_EQ(log, "pnd");
}

TEST_F(Commands, ANewSenderAtADeadOnesAddressIsAStranger)
{
    std::optional<VYRCommand> button(&application);
    application.AddAnalyseNotificationCB(&*button, nullptr, note('x'));
    button.emplace(&application).SendNotification(&application, &ping);
    EXPECT_EQ(log, "");
}

TEST_F(Commands, AMemberCallbackMustBelongToItsReceiver)
{
    Counter counter;
    int calls = 0;
    counter.AddAnalyseNotificationCB(nullptr, nullptr, &Counter::onNotification, &calls);
    EXPECT_NE(
        complaintsOf([&] { application.AddAnalyseNotificationCB(nullptr, nullptr, &Counter::onNotification, &calls); }),
        "");
    counter.SendNotification(&counter, &ping);
    counter.SendNotification(&application, &ping);
    EXPECT_EQ(calls, 1);
}

TEST_F(Commands, ACallbackMayDeleteWhatTheDeliveryUses)
{
    for (const std::string victim : {"sender", "receiver", "notification", "entry"}) {
        const VYRWeak receiver(new VYRCommand(&application));
        const VYRWeak sender(new VYRCommand(receiver.get()));
        const VYRWeak sent(new Ping);
        VYRCallback second = 0;
        receiver->AddAnalyseNotificationCB(nullptr, nullptr, [&, victim](auto...) {
            if (victim == "entry")
                receiver->RemoveAnalyseNotificationCB(second);
            else if (victim == "notification")
                sent->Release();
            else
                VYRCommand::Deletion(victim == "sender" ? sender.get() : receiver.get());
            log += victim.front();
        });
        second = receiver->AddAnalyseNotificationCB(nullptr, nullptr, note('!'));
        sender->SendNotification(sender.get(), sent.get());
        delete sent.get();
        delete sender.get();
        delete receiver.get();
    }
    EXPECT_EQ(log, "srne");
}

TEST_F(Commands, DelayedDestructionMayComeTwiceOrTooLate)
{
    const VYRWeak twice(new VYRCommand);
    auto* diesFirst = new VYRCommand;
    twice->RequestDelayedDestruction();
    twice->RequestDelayedDestruction();
    diesFirst->RequestDelayedDestruction();
    diesFirst->Release();
    EXPECT_TRUE(twice);
    loop.run();
    EXPECT_FALSE(twice);
}

TEST_F(Commands, ANestedLoopFreesNothingThatADeliveryStillUses)
{
    const VYRWeak panel(new VYRCommand(&application));
    const VYRWeak unrelated(new VYRCommand(&application));
    const VYRWeak sent(new Ping);
    VYRCommand button(panel.get());
    button.AddAnalyseNotificationCB(nullptr, nullptr, [&](auto...) {
        panel->RequestDelayedDestruction();
        unrelated->RequestDelayedDestruction();
        loop.run();
        EXPECT_TRUE(panel && sent && !unrelated);
    });
    VYRCleaner::DeleteOnTransactionEnd(sent.get());
    button.SendNotification(&button, sent.get());
    loop.run();
    EXPECT_FALSE(panel || sent);
}

TEST_F(Commands, EventsReachSubscribersByNameWhileBothSidesLive)
{
    auto* publisher = new VYRCommand;
    auto* counter = new Counter;
    auto* doomed = new VYRCommand;
    void* seen = nullptr;
    counter->AddCallback(publisher, "Ping", &Counter::onEvent, &seen);
    application.AddCallback(publisher, "Ping", [&](auto...) { delete std::exchange(doomed, nullptr); });
    doomed->AddCallback(publisher, "Ping", note('!'));
    application.AddSubscription(publisher, "Group", nullptr, note('g'));
    DispatchCallbacks(publisher, &ping);
    EXPECT_EQ(seen, publisher);

    application.RemoveInterfaceSubscriptions("Group");
    application.AddCallback(publisher, "End", [&](auto...) { delete publisher; });
    application.AddCallback(publisher, "End", note('!'));
    publisher->GetCallbackManager()->DispatchCallbacks("End", nullptr, nullptr);
    delete counter;
    EXPECT_EQ(log, "g");
}

TEST_F(Commands, SubscriptionsRunOnceInOrderAndInsideEachOther)
{
    VYRCommand shared, cancelled;
    auto dead = std::make_unique<VYRCommand>();
    subscribe(&shared, [&] {
        application.RemoveSubscribe(VYRIdleSubscription, &shared);
        log += '(';
        loop.run();
        log += ')';
    });
    subscribe(&cancelled, note('!'));
    subscribe(dead.get(), note('!'));
    subscribe(&shared, note('1'));
    subscribe(nullptr, note('2'));
    application.RemoveSubscribe(VYRIdleSubscription, &cancelled);
    dead.reset();
    loop.run();
    EXPECT_EQ(log, "(12)");
}

TEST(Application, BeginsOnceAtIdleEvenWhenTheLoopComesLater)
{
    struct Program : VYRApplication {
        void BeginApplication() override { ++begun; }
        int begun = 0;
    };
    auto program = std::make_unique<Program>();
    program->BuildApplicationEnvironment(0, nullptr, nullptr);
    EXPECT_EQ(VYRApplication::MainApplication(), program.get());
    EXPECT_EQ(program->begun, 0);
    PlainLoop().run();
    EXPECT_EQ(program->begun, 1);
    program.reset();
    EXPECT_EQ(VYRApplication::MainApplication(), nullptr);
}

TEST(Threads, EveryMessageIsHandledOnceInOrderOnTheLoopsThread)
{
    constexpr int threads = 4, each = 500;
    int next[threads] = {}, handled = 0;
    Queue queue;
    queue.handle = [&, loopThread = std::this_thread::get_id()](Numbered& message) {
        EXPECT_EQ(std::this_thread::get_id(), loopThread);
        EXPECT_EQ(message.number, next[message.thread]++);
        ++handled;
    };
    std::vector<std::jthread> posters;
    for (int thread = 0; thread < threads; ++thread)
        posters.emplace_back([&, thread] {
            for (int number = 0; number < each; ++number)
                queue.PutMsg(new Numbered(thread, number));
        });
    while (handled < threads * each) {
        ASSERT_TRUE(wakesUpWithin(15000));
        VYREventLoop::HandleWakeUp();
    }
}

TEST(Threads, MessagesWaitForAQueueThatCeasedAndDieWithIt)
{
    auto queue = std::make_unique<Queue>();
    queue->handle = [&](Numbered&) {
        EXPECT_TRUE(wakesUpWithin(0)) << "a loop inside the handler would miss the second message";
        queue.reset();
    };
    queue->CeaseReactingFromMainLoop();
    EXPECT_EQ(queue->PutMsg(VYRThrMessage::Create("Numbered")), 0);
    EXPECT_EQ(queue->PutMsg(VYRThrMessage::Create("Missing")), -1);
    queue->PutMsg(new Numbered(0, 1));
    VYREventLoop::HandleWakeUp();
    ASSERT_TRUE(queue && !wakesUpWithin(0));

    queue->ReactFromMainLoop();
    EXPECT_TRUE(wakesUpWithin(0));
    VYREventLoop::HandleWakeUp();
    EXPECT_FALSE(queue);
}
