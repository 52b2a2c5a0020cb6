/*
 * Tests the event bag behind GameEventSystem: how a callback is registered for a GameEvent, fired,
 * removed and cleared, and which warning is logged when a call finds the wrong state. The fixture
 * runs Init before each test, because without a bag the operations throw std::logic_error instead
 * of logging. Callbacks append to one shared list of strings, so a test compares which callbacks
 * ran, and in what order, with a plain list. The final test stands outside the fixture because it
 * needs the state before Init.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/GameEventSystem.h"
#include "support/HeadlessTest.h"

using testing_support::HeadlessTest;

namespace {

// CountLog is given these texts, so they have to follow the wording the system logs, odd spelling
// included.
const std::string kAddWarning = "Add error!!The event is already in the GameEventBag!!";
const std::string kSendWarning = "Send error!!The event is not registed!!";
const std::string kRemoveWarning = "Remove error!!The event is Null!!";

class GameEventBagTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        GameEventSystem::Init();
    }
    // The callbacks reach this list through the fixture's own pointer, so none may be fired after
    // its test has ended. GoogleTest builds a new fixture for each test, so the list starts empty.
    std::vector<std::string> calls;
};

TEST_F(GameEventBagTest, FiringAnEventNobodyRegisteredLogsTheSendWarningEachTimeAndDoesNothingElse) {
    // With a different event registered, an empty list at the end shows that an unknown event does
    // not fall through to some other callback.
    GameEventSystem::RegistEvent(GameEvent::UIGameWin, [&] { calls.push_back("win"); });
    GameEventSystem::SendEvent(GameEvent::AddForce);
    GameEventSystem::SendEvent(GameEvent::AddForce);
    EXPECT_EQ(CountLog(kSendWarning), 2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameEventBagTest, RegisteringAnEventTwiceKeepsTheFirstCallbackAndWarns) {
    GameEventSystem::RegistEvent(GameEvent::UIGameStart, [&] { calls.push_back("first"); });
    GameEventSystem::RegistEvent(GameEvent::UIGameStart, [&] { calls.push_back("second"); });
    EXPECT_EQ(CountLog(kAddWarning), 1);
    GameEventSystem::SendEvent(GameEvent::UIGameStart);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(GameEventSystem::GetGameEventBag().size(), 1u);
}

TEST_F(GameEventBagTest, ClearingTheBagLeavesEveryEventUnregisteredButKeepsTheBag) {
    GameEventSystem::RegistEvent(GameEvent::UIGameWin, [&] { calls.push_back("win"); });
    GameEventSystem::RegistEvent(GameEvent::UIGameFail, [&] { calls.push_back("fail"); });
    // The address is taken before the clear, so the later comparison shows that the same bag was
    // emptied and not replaced by a new one.
    GameEventSystem::EventBag* bag = &GameEventSystem::GetGameEventBag();
    GameEventSystem::ClearAllEvent();
    GameEventSystem::SendEvent(GameEvent::UIGameWin);
    GameEventSystem::SendEvent(GameEvent::UIGameFail);
    EXPECT_EQ(CountLog(kSendWarning), 2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(&GameEventSystem::GetGameEventBag(), bag);
    EXPECT_TRUE(bag->empty());
}

TEST_F(GameEventBagTest, InitASecondTimeKeepsTheRegisteredCallbacks) {
    GameEventSystem::RegistEvent(GameEvent::HideClick, [&] { calls.push_back("hide"); });
    GameEventSystem::Init();
    GameEventSystem::SendEvent(GameEvent::HideClick);
    EXPECT_EQ(calls, std::vector<std::string>{"hide"});
}

TEST_F(GameEventBagTest, ACallbackThatFiresAnotherEventRunsThatCallbackBeforeItsOwnRemainingSteps) {
    GameEventSystem::RegistEvent(GameEvent::PlayerPick, [&] {
        calls.push_back("pick begins");
        GameEventSystem::SendEvent(GameEvent::PlayerHasPick);
        calls.push_back("pick ends");
    });
    // This is registered after the callback that sends it. That works because the lookup happens
    // when PlayerHasPick is sent, not when PlayerPick is registered.
    GameEventSystem::RegistEvent(GameEvent::PlayerHasPick, [&] { calls.push_back("has pick"); });
    GameEventSystem::SendEvent(GameEvent::PlayerPick);
    EXPECT_EQ(calls, (std::vector<std::string>{"pick begins", "has pick", "pick ends"}));
}

TEST_F(GameEventBagTest, ACallbackMayEmptyTheBagWhileItRuns) {
    GameEventSystem::RegistEvent(GameEvent::UIGameWin, [&] {
        // This erases the entry whose callback is running, and the next line still uses what the
        // lambda captured. SendEvent therefore has to keep the callable alive until it returns.
        GameEventSystem::ClearAllEvent();
        calls.push_back("still running");
    });
    GameEventSystem::SendEvent(GameEvent::UIGameWin);
    EXPECT_EQ(calls, std::vector<std::string>{"still running"});
    EXPECT_TRUE(GameEventSystem::GetGameEventBag().empty());
}

TEST_F(GameEventBagTest, RemovingTakesTheEntryOutAndWarnsWhenThereIsNone) {
    GameEventSystem::RegistEvent(GameEvent::SharpFall, [&] { calls.push_back("first"); });
    GameEventSystem::RemoveEvent(GameEvent::SharpFall);
    EXPECT_EQ(CountLog(kRemoveWarning), 0);
    GameEventSystem::RemoveEvent(GameEvent::SharpFall);
    EXPECT_EQ(CountLog(kRemoveWarning), 1);
    // Once removed, the event takes a new callback.
    GameEventSystem::RegistEvent(GameEvent::SharpFall, [&] { calls.push_back("second"); });
    GameEventSystem::SendEvent(GameEvent::SharpFall);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(GameEventBagTest, ResettingTheProcessDiscardsTheBag) {
    GameEventSystem::RegistEvent(GameEvent::UIGameWin, [&] { calls.push_back("win"); });
    engine::ResetProcess();
    // A missing bag differs from an empty one: an empty bag logs the send warning, a missing one
    // throws.
    EXPECT_THROW(GameEventSystem::SendEvent(GameEvent::UIGameWin), std::logic_error);
    GameEventSystem::Init();
    EXPECT_TRUE(GameEventSystem::GetGameEventBag().empty());
}

TEST(GameEventBagBeforeInit, EveryOperationIsAClearError) {
    // An earlier test in the same process may have left a bag behind, so it is discarded first.
    engine::ResetProcess();
    EXPECT_THROW(GameEventSystem::GetGameEventBag(), std::logic_error);
    EXPECT_THROW(GameEventSystem::RegistEvent(GameEvent::UIGameWin, [] {}), std::logic_error);
    EXPECT_THROW(GameEventSystem::SendEvent(GameEvent::UIGameWin), std::logic_error);
    EXPECT_THROW(GameEventSystem::RemoveEvent(GameEvent::UIGameWin), std::logic_error);
    EXPECT_THROW(GameEventSystem::ClearAllEvent(), std::logic_error);
}

}  // namespace
