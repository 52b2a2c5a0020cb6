/*
 * Exercises the table that maps each event to one list of listeners sharing a callback type. The
 * first listener added fixes that type, later calls with another type raise an EventCenterError,
 * and removing the last listener frees the event for any type again. Broadcasts run synchronously
 * in list order. Most tests add recording listeners, broadcast and compare the recorded names,
 * while ErrorOf turns a raised error into text that can be compared.
 */
#include <string>
#include <vector>

#include "framework/EventCenter.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessTest.h"

using testing_support::HeadlessTest;

namespace {

using RewardActions = CallBack<CallBack<>, CallBack<>>;

/// A component that counts what it hears, to bind listeners to an engine object.
class Ear : public engine::Component {
public:
    void Hear() { ++heard; }
    int heard = 0;
};

/// A component that keeps the two actions it is handed, as the ad manager does.
class Desk : public engine::Component {
public:
    void ShowRewardAd(CallBack<> rSuccessAction, CallBack<> rFailAction) {
        onRewarded = rSuccessAction;
        onNotRewarded = rFailAction;
    }
    CallBack<> onRewarded, onNotRewarded;
};

class EventCenterTest : public HeadlessTest {
protected:
    // Filled by the callbacks from Record, in the order in which they run.
    std::vector<std::string> calls;

    // Each call returns a new target, even for the same name. A test that wants to remove the
    // listener has to keep the returned value and pass that.
    CallBack<> Record(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    /// The message of the EventCenterError that `action` raises, or "" when it raises none.
    template <typename Action>
    static std::string ErrorOf(Action&& action) {
        // Only EventCenterError is caught; any other exception leaves this function and fails the
        // test.
        try {
            action();
        } catch (const EventCenterError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(EventCenterTest, BroadcastingAnEventNobodyListensToIsSilent) {
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(GameEventType::StartCountTime); }), "");
    // Type arguments are no problem here, because without an entry there is no callback type to
    // compare them with.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast<int>(GameEventType::UseCoin, 3); }), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(EventCenterTest, ListenersRunInTheOrderTheyWereAdded) {
    EventCenter::AddListener(GameEventType::RequestRewardAd, Record("first"));
    EventCenter::AddListener(GameEventType::RequestRewardAd, Record("second"));
    EventCenter::Broadcast(GameEventType::RequestRewardAd);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventCenterTest, AddingAnotherCallbackTypeRaisesTheAddErrorAndKeepsTheListener) {
    EventCenter::AddListener(GameEventType::ShowRewardAd, Record("parameterless"));
    std::string error = ErrorOf([] {
        // The argument types are spelled out because they cannot be deduced from a lambda; they
        // are what decides the callback type of the entry.
        EventCenter::AddListener<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, [](CallBack<>, CallBack<>) {});
    });
    // The message names the type already in the table first and the refused one second.
    EXPECT_EQ(error,
              "尝试为事件ShowRewardAd添加不同类型的委托，当前事件所对应的委托是CallBack，"
              "要添加的委托类型为CallBack<CallBack, CallBack>");
    // The refused add must leave the first listener in place, so a plain broadcast still reaches
    // it.
    EventCenter::Broadcast(GameEventType::ShowRewardAd);
    EXPECT_EQ(calls, std::vector<std::string>{"parameterless"});
}

TEST_F(EventCenterTest, CallbackTypesDifferWhenAnyArgumentTypeDiffers) {
    EventCenter::AddListener<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, [](CallBack<>, CallBack<>) {});
    // Both types take two arguments, so matching on the number of arguments alone would let this
    // through.
    std::string error = ErrorOf([] { EventCenter::AddListener<int, int>(GameEventType::ShowRewardAd, [](int, int) {}); });
    EXPECT_EQ(error,
              "尝试为事件ShowRewardAd添加不同类型的委托，当前事件所对应的委托是CallBack<CallBack, CallBack>，"
              "要添加的委托类型为CallBack<int, int>");
}

TEST_F(EventCenterTest, BroadcastingWithTheWrongArgumentsRaisesTheBroadcastError) {
    EventCenter::AddListener<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd,
                                                     [](CallBack<> onRewarded, CallBack<>) { onRewarded(); });
    // Too few arguments and arguments of the wrong type give the same message, which names the
    // event but not the types.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(GameEventType::ShowRewardAd); }),
              "广播事件错误：事件ShowRewardAd对应委托具有不同的类型");
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast<int, int>(GameEventType::ShowRewardAd, 1, 2); }),
              "广播事件错误：事件ShowRewardAd对应委托具有不同的类型");
}

TEST_F(EventCenterTest, BroadcastingTwoActionsHandsThemToTheListenerInOrder) {
    Desk* desk = engine::GameObject::Create("desk")->AddComponent<Desk>();
    // The braces build the two-argument CallBack from the object and its method.
    EventCenter::AddListener<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, {desk, &Desk::ShowRewardAd});
    EventCenter::Broadcast<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, Record("rewarded"),
                                                   Record("not rewarded"));
    // Called in the opposite order to the one they were passed in: if the two actions had been
    // swapped on the way, the recorded names would come out reversed.
    desk->onNotRewarded();
    desk->onRewarded();
    EXPECT_EQ(calls, (std::vector<std::string>{"not rewarded", "rewarded"}));
}

TEST_F(EventCenterTest, ArgumentsReachEveryListener) {
    std::vector<std::string> heard;
    auto listener = [&](int coins, float scale, std::string name) {
        // Scaling by ten keeps one decimal without formatting a float: 1.5 becomes 15.
        heard.push_back(name + ":" + std::to_string(coins) + ":" + std::to_string(static_cast<int>(scale * 10)));
    };
    EventCenter::AddListener<int, float, std::string>(GameEventType::UseCoin, listener);
    // Adding the same lambda a second time is not filtered out, so each broadcast is heard twice.
    EventCenter::AddListener<int, float, std::string>(GameEventType::UseCoin, listener);
    EventCenter::Broadcast<int, float, std::string>(GameEventType::UseCoin, 7, 1.5f, "coin");
    EXPECT_EQ(heard, (std::vector<std::string>{"coin:7:15", "coin:7:15"}));
}

TEST_F(EventCenterTest, RemovingTheOnlyListenerRemovesTheEventsEntry) {
    CallBack<> listener = Record("count");
    EventCenter::AddListener(GameEventType::StartCountTime, listener);
    EventCenter::RemoveListener(GameEventType::StartCountTime, listener);
    // With no entry left, a broadcast of any type is silent and any type may be added.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast<int>(GameEventType::StartCountTime, 1); }), "");
    // Would raise the add error if an entry with the parameterless type were still there.
    EXPECT_EQ(ErrorOf([] { EventCenter::AddListener<int>(GameEventType::StartCountTime, [](int) {}); }), "");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, RemovingFromAnEventThatNeverHadAnEntryFailsAndChangesNothing) {
    // A listener on a different event, there to show that the failed removal below leaves the rest
    // of the table alone.
    EventCenter::AddListener(GameEventType::ShowInterstitialAd, Record("show"));
    // A missing entry is an error, unlike a missing target in an existing entry, which is ignored.
    EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(GameEventType::StartCountTime, Record("count")); }),
              "RemoveListener: the event table has no entry for event StartCountTime");
    // Silence with an int argument shows that the failed removal did not leave an entry of the
    // parameterless type behind.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast<int>(GameEventType::StartCountTime, 1); }), "");
    EventCenter::Broadcast(GameEventType::ShowInterstitialAd);
    EXPECT_EQ(calls, std::vector<std::string>{"show"});
}

TEST_F(EventCenterTest, RemovingAnotherCallbackTypeRaisesTheRemoveErrorAndKeepsTheListener) {
    EventCenter::AddListener(GameEventType::CountTimeEndGameOver, Record("over"));
    // The type is checked before any target is looked for, so the lambda given here need not have
    // been added.
    EXPECT_EQ(ErrorOf([] { EventCenter::RemoveListener<std::string>(GameEventType::CountTimeEndGameOver,
                                                                    [](std::string) {}); }),
              "移除监听错误：尝试为事件CountTimeEndGameOver移除不同类型的委托，当前委托类型为CallBack，"
              "要移除的委托类型为CallBack<string>");
    EventCenter::Broadcast(GameEventType::CountTimeEndGameOver);
    EXPECT_EQ(calls, std::vector<std::string>{"over"});
}

TEST_F(EventCenterTest, RemovingTakesOutTheLastOccurrenceOfTheTarget) {
    // The list becomes ear, between, ear, after; the removal takes out the third entry and leaves
    // the others in order.
    Ear* ear = engine::GameObject::Create("ear")->AddComponent<Ear>();
    EventCenter::AddListener(GameEventType::StartCountTime, CallBack<>(ear, &Ear::Hear));
    EventCenter::AddListener(GameEventType::StartCountTime, Record("between"));
    EventCenter::AddListener(GameEventType::StartCountTime, CallBack<>(ear, &Ear::Hear));
    EventCenter::AddListener(GameEventType::StartCountTime, Record("after"));
    // A value made afresh from the same object and method names the same target.
    EventCenter::RemoveListener(GameEventType::StartCountTime, CallBack<>(ear, &Ear::Hear));
    EventCenter::Broadcast(GameEventType::StartCountTime);
    // One call instead of two: a removal takes out a single occurrence, not every entry for the
    // same target.
    EXPECT_EQ(ear->heard, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"between", "after"}));
}

TEST_F(EventCenterTest, RemovingATargetThatIsNotListeningChangesNothing) {
    EventCenter::AddListener(GameEventType::StartCountTime, Record("kept"));
    // Lambdas are targets of their own, even with the same body.
    EventCenter::RemoveListener(GameEventType::StartCountTime, Record("kept"));
    // The removal matched nothing and raised nothing, so the first listener is still called.
    EventCenter::Broadcast(GameEventType::StartCountTime);
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(EventCenterTest, AnEmptyCallbackIsRefusedAndTheTableIsUnchanged) {
    EXPECT_EQ(ErrorOf([] { EventCenter::AddListener(GameEventType::StartCountTime, CallBack<>()); }),
              "AddListener: the callback given for event StartCountTime is empty");
    // Had the refused add created an entry, this int broadcast would raise the type error instead
    // of staying silent.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast<int>(GameEventType::StartCountTime, 1); }), "");
}

TEST_F(EventCenterTest, AListenerWhoseComponentIsDestroyedIsSkipped) {
    engine::GameObject* owner = engine::GameObject::Create("ear");
    Ear* ear = owner->AddComponent<Ear>();
    EventCenter::AddListener(GameEventType::StartCountTime, CallBack<>(ear, &Ear::Hear));
    EventCenter::AddListener(GameEventType::StartCountTime, Record("other listener"));
    EventCenter::Broadcast(GameEventType::StartCountTime);
    // Confirms that the listener works while its component lives, so the later silence can only
    // come from the destruction.
    EXPECT_EQ(ear->heard, 1);

    // Destroys at once instead of at the end of the frame, so the next broadcast already meets a
    // dead target. The ear pointer must not be used after this.
    engine::DestroyImmediate(owner);
    EventCenter::Broadcast(GameEventType::StartCountTime);
    // One entry from before the destruction and one from after it: the dead listener ahead in the
    // list does not keep the next one from running.
    EXPECT_EQ(calls, (std::vector<std::string>{"other listener", "other listener"}));
}

TEST_F(EventCenterTest, AListenerMayBroadcastFurtherEventsWhichRunNested) {
    EventCenter::AddListener(GameEventType::RequestInterstitialAd, [&] {
        calls.push_back("interstitial begins");
        // The inner broadcast finishes before this call returns, which is why "reward" lands
        // between the two lines recorded here.
        EventCenter::Broadcast(GameEventType::RequestRewardAd);
        calls.push_back("interstitial ends");
    });
    EventCenter::AddListener(GameEventType::RequestRewardAd, Record("reward"));
    EventCenter::Broadcast(GameEventType::RequestInterstitialAd);
    EXPECT_EQ(calls, (std::vector<std::string>{"interstitial begins", "reward", "interstitial ends"}));
}

TEST_F(EventCenterTest, AListenerAddedDuringABroadcastFirstHearsTheNextOne) {
    EventCenter::AddListener(GameEventType::StartCountTime, [&] {
        calls.push_back("adder");
        // Runs on each broadcast, so the second one adds another listener. That one is not heard
        // either, because a broadcast keeps to the list as it stood when it began.
        EventCenter::AddListener(GameEventType::StartCountTime, Record("added"));
    });
    EventCenter::Broadcast(GameEventType::StartCountTime);
    EXPECT_EQ(calls, std::vector<std::string>{"adder"});
    // Empties only the record; the listeners stay in the table for the second broadcast.
    calls.clear();
    EventCenter::Broadcast(GameEventType::StartCountTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(EventCenterTest, ClearingAndResettingTheProcessEmptyTheTable) {
    EventCenter::AddListener(GameEventType::StartCountTime, Record("count"));
    // Drops the listeners of every event without needing the callbacks they were added with.
    EventCenter::ClearAllListener();
    EventCenter::Broadcast(GameEventType::StartCountTime);
    EventCenter::AddListener(GameEventType::StartCountTime, Record("count"));
    // The table must not outlive a process reset, or listeners of one test would still be called
    // in the next.
    engine::ResetProcess();
    EventCenter::Broadcast(GameEventType::StartCountTime);
    // Checked once at the end for both ways of emptying: either broadcast would have left a
    // "count" here.
    EXPECT_TRUE(calls.empty());
}

}  // namespace
