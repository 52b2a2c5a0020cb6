/*
 * Checks a countdown that stays at 30 until StartCountTime is broadcast, then loses one per
 * simulated second. Every test begins with one Countdown object in a loaded scene that has run a
 * frame, so its listeners are in place before anything is broadcast.
 */
#include "flow/TimeUI.h"
#include "framework/EventCenter.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessTest.h"

using testing_support::HeadlessTest;

namespace {

class TimeUITest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        LoadBuildList({{"countdown", [] { engine::GameObject::Create("Countdown")->AddComponent<TimeUI>(); }}});
        Step();
    }
    static TimeUI& Countdown() { return *engine::GameObject::Find("Countdown")->GetComponent<TimeUI>(); }
};

TEST_F(TimeUITest, StaysIdleUntilStartCountTimeIsBroadcast) {
    EXPECT_FLOAT_EQ(Countdown().curRestTime, 30);
    Simulate(2);
    EXPECT_FLOAT_EQ(Countdown().curRestTime, 30);
}

TEST_F(TimeUITest, CountsDownByPhysicsStepsPastZero) {
    EventCenter::Broadcast(GameEventType::StartCountTime);
    Simulate(1);
    EXPECT_NEAR(Countdown().curRestTime, 29, 1e-3);
    // After 31 simulated seconds in all, 30 has become -1: the value is not held at zero.
    Simulate(30);
    EXPECT_NEAR(Countdown().curRestTime, -1, 1e-3);
    EventCenter::Broadcast(GameEventType::CountTimeEndGameOver);  // heard, and changes nothing
    EXPECT_NEAR(Countdown().curRestTime, -1, 1e-3);
}

TEST_F(TimeUITest, ListenersLeftByAnUnloadedSceneAreSkipped) {
    E().LoadSceneNow(0);  // the first countdown is destroyed, its two listeners stay
    Step();
    EventCenter::Broadcast(GameEventType::StartCountTime);
    EventCenter::Broadcast(GameEventType::CountTimeEndGameOver);
    Simulate(1);
    // Dropping from 30 to 29 shows that the stale listeners neither block the live one nor count
    // twice.
    EXPECT_NEAR(Countdown().curRestTime, 29, 1e-3);
}

}  // namespace
