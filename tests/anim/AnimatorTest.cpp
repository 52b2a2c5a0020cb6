/*
 * Checks the animation state machine by building small controllers in code, attaching them to new
 * game objects and advancing a headless engine by frames. A controller gets its parameters and
 * states before the transitions that name them, since a transition to an undefined state is
 * refused. The tests then set parameters, which transitions act on in the next frame, and read
 * back the state's name, tag or normalised time, where 1 is one full length of the state. Event
 * callbacks count into local variables, and warnings are counted by their exact text.
 */
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

/// The red-light contestant as a scene builder would write it: "setRun" picks one of six runs,
/// "setDead" with "isDead" one of seven deaths, and a run ends in a "Stop" slow-down.
std::shared_ptr<AnimatorController> RunnerController() {
    auto c = std::make_shared<AnimatorController>("runner");
    c->AddParameter("isRun", AnimatorParameterType::Bool);
    c->AddParameter("setRun", AnimatorParameterType::Int);
    c->AddParameter("isDead", AnimatorParameterType::Bool);
    c->AddParameter("setDead", AnimatorParameterType::Int);
    // The state added first is the one an animator starts in.
    c->AddState({"Stand", "Stand", 2.0f, true});
    c->AddState({"Stop", "Stop", 0.5f, false});
    // A run can start from standing or from the slow-down, so a runner may set off again without
    // standing first. The six conditions on "setRun" exclude one another, so at most one run
    // matches.
    for (int i = 0; i < 6; ++i) {
        std::string run = "Run" + std::to_string(i);
        c->AddState({run, "Run", 0.8f, true});
        for (const char* from : {"Stand", "Stop"})
            c->AddTransition(from, run, {When::True("isRun"), When::Equals("setRun", static_cast<float>(i))});
        // There is no exit time here: the run breaks off in the next frame after "isRun" goes
        // false, wherever its loop is.
        c->AddTransition(run, "Stop", {When::False("isRun")});
    }
    // With no condition, the exit time alone decides: 1.0 means one full length, so "Stop" gives
    // way to "Stand" after 0.5 s.
    c->AddTransition("Stop", "Stand", {}, true, 1.0f);
    for (int i = 0; i < 7; ++i) {
        std::string dead = "Dead" + std::to_string(i);
        c->AddState({dead, "Dead", 1.5f, false});
        // The condition stays true after death, which works because an any-state transition does
        // not re-enter its own target unless told to.
        c->AddAnyStateTransition(dead, {When::True("isDead"), When::Equals("setDead", static_cast<float>(i))});
    }
    return c;
}

/// A glass-bridge jumper: the trigger "Jump" lifts it off, the jump lands by itself.
std::shared_ptr<AnimatorController> JumperController() {
    auto c = std::make_shared<AnimatorController>("jumper");
    c->AddParameter("Jump", AnimatorParameterType::Trigger);
    c->AddState({"Idle", "Stand", 1.0f, true});
    // The state and the trigger share the name "Jump" but are separate things; the tests recognise
    // the state by its tag.
    c->AddState({"Jump", "Jump", 0.5f, false});
    c->AddTransition("Idle", "Jump", {When::Trigger("Jump")});
    c->AddTransition("Jump", "Idle", {}, true, 1.0f);
    return c;
}

class AnimatorTest : public HeadlessTest {
protected:
    // The game object owns the animator, so the returned reference is good only until that object
    // is destroyed. The object's name matters, because the expected warnings quote it. A null
    // controller is allowed.
    Animator& Make(std::shared_ptr<AnimatorController> controller) {
        GameObject* go = GameObject::Create("Contestant");
        Animator* a = go->AddComponent<Animator>();
        a->controller = std::move(controller);
        return *a;
    }
    /// A 0.1 s loop "Spin" with the event `eventName` half-way: three passes in a 0.3 s frame.
    Animator& MakeSpinner(const std::string& eventName) {
        // The event falls at 0.05, 0.15 and 0.25 s, so a single 0.3 s frame crosses it three
        // times. No transition leads to "Recover"; a callback gets there with Play.
        auto c = std::make_shared<AnimatorController>("spinner");
        c->AddState({"Spin", "", 0.1f, true});
        c->AddState({"Recover", "", 1.0f, false});
        c->AddEvent("Spin", 0.5f, eventName);
        return Make(c);
    }
    static std::string StateOf(const Animator& a) { return std::string(a.currentStateName()); }
};

// The state can be read before the first frame. After "isRun" is cleared, 0.45 s is still inside
// the 0.5 s slow-down, and another 0.1 s takes the runner past it.
TEST_F(AnimatorTest, RunnerRunsTheSelectedVariantStopsAndStandsAgain) {
    Animator& a = Make(RunnerController());
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stand"));

    a.SetInteger("setRun", 4);
    a.SetBool("isRun", true);
    Step();
    EXPECT_EQ(StateOf(a), "Run4");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Run4"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Run"));

    a.SetBool("isRun", false);
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stop"));
    Simulate(0.45);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stop")) << "the slow-down lasts its 0.5 s";
    Simulate(0.1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stand"));
    EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stop"));
}

struct ThresholdCase {
    const char* name;
    AnimatorParameterType type;
    AnimatorCondition condition;  // on the parameter "p"
    float value;
    bool moves;
};

// For an int parameter the threshold is rounded with halves going away from zero: 2.5 becomes 3,
// so 2 is less and the state moves. Rounding halves to even would give 2 and leave it waiting. For
// a float the threshold is used as written, so 2 does not equal 1.6.
TEST_F(AnimatorTest, AnIntParameterIsComparedWithItsThresholdRoundedAFloatWithItsOwn) {
    const ThresholdCase kCases[] = {
        {"int equal to 1.6, rounded to 2", AnimatorParameterType::Int, When::Equals("p", 1.6f), 2, true},
        {"int greater than 1.4, rounded to 1", AnimatorParameterType::Int, When::Greater("p", 1.4f), 1, false},
        {"int less than 2.5, rounded away to 3", AnimatorParameterType::Int, When::Less("p", 2.5f), 2, true},
        {"int other than 0.4, rounded to 0", AnimatorParameterType::Int, When::NotEqual("p", 0.4f), 0, false},
        {"float equal to 1.6, not rounded", AnimatorParameterType::Float, When::Equals("p", 1.6f), 2, false},
        {"float greater than 1.4", AnimatorParameterType::Float, When::Greater("p", 1.4f), 1.5f, true},
    };
    for (const ThresholdCase& c : kCases) {
        auto controller = std::make_shared<AnimatorController>("threshold");
        controller->AddParameter("p", c.type);
        controller->AddState({"Wait", "", 1.0f, true});
        controller->AddState({"Moved", "", 1.0f, true});
        controller->AddTransition("Wait", "Moved", {c.condition});
        Animator& a = Make(controller);
        // The setter must match the parameter's declared type, since one of another type changes
        // nothing and only warns.
        if (c.type == AnimatorParameterType::Int)
            a.SetInteger("p", static_cast<int>(c.value));
        else
            a.SetFloat("p", c.value);
        Step();
        EXPECT_EQ(StateOf(a), c.moves ? "Moved" : "Wait") << c.name;
    }
}

// Five frames of 1/60 s are about 0.08 s, well inside the slow-down, so the run has to come from
// "Stop" itself.
TEST_F(AnimatorTest, RunningAgainDuringTheSlowDownSkipsStanding) {
    Animator& a = Make(RunnerController());
    a.SetInteger("setRun", 1);
    a.SetBool("isRun", true);
    Step();
    a.SetBool("isRun", false);
    Step(5);
    ASSERT_EQ(a.currentStateTag(), "Stop");
    a.SetBool("isRun", true);
    Step();
    EXPECT_EQ(StateOf(a), "Run1");
}

// Death is entered at time 0, so 0.5 s later the 1.5 s state stands at 0.33; a restart in each
// frame would have kept it at 0. After 2 s more it is at about 1.67, since time is not capped at 1
// for a state that does not loop.
TEST_F(AnimatorTest, DeathFromAnyStateDoesNotRestartWhileItsConditionHolds) {
    Animator& a = Make(RunnerController());
    a.SetInteger("setRun", 0);
    a.SetBool("isRun", true);
    Step(10);
    a.SetInteger("setDead", 6);
    a.SetBool("isDead", true);
    Step();
    ASSERT_EQ(StateOf(a), "Dead6");
    Simulate(0.5);
    EXPECT_EQ(StateOf(a), "Dead6");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f / 1.5f, 0.02f);
    Simulate(2.0);
    EXPECT_GT(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "the last pose holds, time runs on";
}

// The counterpart of the death case: with the self-transition allowed and "hit" left on, the state
// is entered anew in each frame and its time never gets past 0.
TEST_F(AnimatorTest, AnAnyStateTransitionAllowedToItsOwnTargetRestartsItEveryFrame) {
    auto c = std::make_shared<AnimatorController>("restarter");
    c->AddParameter("hit", AnimatorParameterType::Bool);
    c->AddState({"Idle", "", 1.0f, true});
    c->AddState({"Flinch", "", 1.0f, false});
    c->AddAnyStateTransition("Flinch", {When::True("hit")}, /*canTransitionToSelf=*/true);
    Animator& a = Make(c);
    a.SetBool("hit", true);
    Simulate(0.5);
    EXPECT_EQ(StateOf(a), "Flinch");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

// GetBool on a trigger tells whether it is still pending. The 0.6 s outlasts the 0.5 s jump, and
// the further second would show a second jump if the trigger had survived the first.
TEST_F(AnimatorTest, ATriggerFiresOneJumpAndIsConsumedByIt) {
    Animator& a = Make(JumperController());
    a.SetTrigger("Jump");
    EXPECT_TRUE(a.GetBool("Jump"));
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Jump"));
    EXPECT_FALSE(a.GetBool("Jump")) << "consumed by the transition it fired";
    Simulate(0.6);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stand"));
    Simulate(1.0);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stand")) << "one trigger, one jump";
}

// A trigger is used up only by a transition that fires on it. The second one is set in "Jump",
// which has no such transition, so it waits; 0.3 s and 0.25 s together pass the landing, and the
// extra frame lets "Idle" take it.
TEST_F(AnimatorTest, ATriggerSetInTheAirStaysSetUntilTheLandingLetsItFire) {
    Animator& a = Make(JumperController());
    a.SetTrigger("Jump");
    Step();
    a.SetTrigger("Jump");  // nothing leaves "Jump" on the trigger
    Simulate(0.3);
    EXPECT_TRUE(a.GetBool("Jump"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Jump"));
    Simulate(0.25);  // lands, then jumps again on the pending trigger
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Jump"));
    EXPECT_FALSE(a.GetBool("Jump"));
}

// Both calls come before a frame, so no transition has had the chance to use the trigger.
TEST_F(AnimatorTest, ResetTriggerWithdrawsAPendingTrigger) {
    Animator& a = Make(JumperController());
    a.SetTrigger("Jump");
    a.ResetTrigger("Jump");
    Step(3);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stand"));
}

struct ExitCase {
    // Counted in lengths of the state, so it may exceed 1 for a looping one: 2.5 lengths of 0.4 s
    // are 1.0 s.
    float exitTime;
    bool loop;
    double leavesAfterSec;  // the state is 0.4 s long
};

// Deriving from the fixture keeps its Make helper, and the interface adds the table value read
// through GetParam.
class ExitTimeTest : public AnimatorTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTimeTest, AStateIsLeftWhenPlaybackReachesItsExitTime) {
    const ExitCase& k = GetParam();
    auto c = std::make_shared<AnimatorController>("exit");
    c->AddState({"A", "", 0.4f, k.loop});
    c->AddState({"B", "", 1.0f, true});
    c->AddTransition("A", "B", {}, true, k.exitTime);
    Animator& a = Make(c);
    // The state is checked 0.05 s before and 0.05 s after the expected moment, so the test does
    // not depend on the exact frame in which the change happens.
    Simulate(k.leavesAfterSec - 0.05);
    EXPECT_EQ(StateOf(a), "A");
    Simulate(0.1);
    EXPECT_EQ(StateOf(a), "B");
}

INSTANTIATE_TEST_SUITE_P(Table, ExitTimeTest,
                         ::testing::Values(ExitCase{1.0f, false, 0.4}, ExitCase{0.5f, false, 0.2},
                                           ExitCase{1.0f, true, 0.4}, ExitCase{0.25f, true, 0.1},
                                           ExitCase{2.5f, true, 1.0}));

// An exit time below 1 comes round again in each loop, here at 0.5 and 1.5. The condition turns
// true at 0.7, so the exit already passed does not count, and the change waits until 1.5 is
// crossed on the way to 1.6.
TEST_F(AnimatorTest, ALoopingStateOffersItsExitTimeOncePerLoop) {
    auto c = std::make_shared<AnimatorController>("loop-exit");
    c->AddParameter("tired", AnimatorParameterType::Bool);
    c->AddState({"Walk", "", 1.0f, true});
    c->AddState({"Rest", "", 1.0f, true});
    c->AddTransition("Walk", "Rest", {When::True("tired")}, true, 0.5f);
    Animator& a = Make(c);
    Simulate(0.7);  // past this loop's exit point
    a.SetBool("tired", true);
    Simulate(0.6);  // normalised 1.3: the next exit point (1.5) is still ahead
    EXPECT_EQ(StateOf(a), "Walk");
    Simulate(0.3);
    EXPECT_EQ(StateOf(a), "Rest");
}

struct EventCase {
    // The position within the loop, from 0 for its start to 1 for its end.
    float eventTime;
    int expectedFires;  // over 1.1 s of a 0.5 s loop: loops start at 0, 0.5 and 1.0 s
};

class LoopEventTest : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(LoopEventTest, AnEventFiresOncePerLoop) {
    auto c = std::make_shared<AnimatorController>("giant");
    c->AddState({"Attack", "Attack", 0.5f, true});
    c->AddEvent("Attack", GetParam().eventTime, "HitBody");
    Animator& a = Make(c);
    int hits = 0;
    a.BindEvent("HitBody", [&] { ++hits; });
    Simulate(1.1);
    EXPECT_EQ(hits, GetParam().expectedFires);
}

// At 0 the event fires at 0, 0.5 and 1.0 s. At 0.3 it fires at 0.15 and 0.65 s, and the next, at
// 1.15 s, comes too late. At 1.0 it fires as each loop ends, at 0.5 and 1.0 s.
INSTANTIATE_TEST_SUITE_P(Table, LoopEventTest,
                         ::testing::Values(EventCase{0.0f, 3}, EventCase{0.3f, 2}, EventCase{0.5f, 2},
                                           EventCase{1.0f, 2}));

TEST_F(AnimatorTest, AnEventFiresOnceForEveryLoopCrossedInALongFrame) {
    Animator& a = MakeSpinner("tick");
    int ticks = 0;
    a.BindEvent("tick", [&] { ++ticks; });
    Step(1, 0.3);
    EXPECT_EQ(ticks, 3);
}

// Time runs on to 3 lengths after the fall has ended, yet the event must not come back at 1.5 or
// 2.5 as it would in a loop. Binding a second callback to the same name adds to the first and does
// not replace it.
TEST_F(AnimatorTest, AnEventOfANonLoopingStateFiresOnceAndEveryCallbackBoundToItRuns) {
    auto c = std::make_shared<AnimatorController>("fall");
    c->AddState({"Fall", "", 1.0f, false});
    c->AddEvent("Fall", 0.5f, "FallOffTheBridge");
    Animator& a = Make(c);
    int first = 0, second = 0;
    a.BindEvent("FallOffTheBridge", [&] { ++first; });
    a.BindEvent("FallOffTheBridge", [&] { ++second; });
    Simulate(3.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The parameter multiplies playback, so one second at 2.3 covers 2.3 lengths of the 1 s state.
// Events follow that scaled time, and the next one, at 2.5, is not reached.
TEST_F(AnimatorTest, AStateSpeedParameterScalesPlaybackAndItsEvents) {
    auto c = std::make_shared<AnimatorController>("giant");
    c->AddParameter("AttackSpeed", AnimatorParameterType::Float, 1.0f);
    AnimatorState attack{"Attack", "Attack", 1.0f, true};
    attack.speedParameter = "AttackSpeed";
    c->AddState(attack);
    c->AddEvent("Attack", 0.5f, "HitBody");
    Animator& a = Make(c);
    int hits = 0;
    a.BindEvent("HitBody", [&] { ++hits; });
    a.SetFloat("AttackSpeed", 2.3f);
    Simulate(1.0);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.3f, 0.01f);
    EXPECT_EQ(hits, 2);  // at 0.5 and 1.5
}

// The freeze comes at 0.25, before the blink at 0.5, so a blink would prove that time had moved.
// The trigger set meanwhile is neither acted on nor lost: the first frame at speed 1 fires it.
TEST_F(AnimatorTest, SpeedZeroFreezesTimeEventsAndTransitionsUntilItMovesAgain) {
    auto c = JumperController();
    c->AddEvent("Idle", 0.5f, "blink");
    Animator& a = Make(c);
    int blinks = 0;
    a.BindEvent("blink", [&] { ++blinks; });
    Simulate(0.25);
    float frozenAt = a.GetCurrentAnimatorStateInfo(0).normalizedTime;

    a.speed = 0;
    a.SetTrigger("Jump");
    Simulate(2.0);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, frozenAt);
    EXPECT_EQ(blinks, 0);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stand"));

    a.speed = 1;
    Step();
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Jump"));
}

// The engine's time scale must stop an animator just as its own speed does.
TEST_F(AnimatorTest, GameSpeedZeroFreezesAnimators) {
    Animator& a = Make(RunnerController());
    Simulate(0.5);
    float before = a.GetCurrentAnimatorStateInfo(0).normalizedTime;
    Time::set_timeScale(0);
    Simulate(1.0);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

// The frame that enters a state spends none of its time on it. After 0.4 s more, the 0.8 s run is
// therefore at exactly half.
TEST_F(AnimatorTest, AStateEnteredDuringAFrameStartsAtThatFramesTime) {
    Animator& a = Make(RunnerController());
    a.SetInteger("setRun", 2);
    a.SetBool("isRun", true);
    Step();
    ASSERT_EQ(StateOf(a), "Run2");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Simulate(0.4);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, PlayRestartsAStateAtTimeZero) {
    Animator& a = Make(RunnerController());
    a.SetInteger("setRun", 2);
    // The run must be wanted by its parameters too, or the next frame would leave it for "Stop".
    a.SetBool("isRun", true);
    a.Play("Run2");
    EXPECT_EQ(StateOf(a), "Run2");
    Simulate(0.4);
    a.Play("Run2");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Play takes effect at once, between frames, so the following frame counts in full: 1/60 s of
    // a 0.8 s state is about 0.021.
    Step();
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, (1.0f / 60) / 0.8f, 1e-4f);
}

// The frame still has two passes of "Spin" to report when the first callback leaves that state.
// They are dropped, because they belong to a state that is no longer playing.
TEST_F(AnimatorTest, AnEventCallbackThatMovesTheAnimatorOnEndsTheOldStatesEvents) {
    Animator& a = MakeSpinner("hit");
    int hits = 0;
    a.BindEvent("hit", [&] {
        ++hits;
        a.Play("Recover");
    });
    Step(1, 0.3);  // the first of three passes leaves "Spin"
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(StateOf(a), "Recover");
}

// The animator is destroyed while it is still reporting events, so it must stop there without
// touching itself again. From then on the reference is dead, and the test looks only at the
// counter and at the object's name.
TEST_F(AnimatorTest, AnEventCallbackMayDestroyItsObject) {
    Animator& a = MakeSpinner("boom");
    int booms = 0;
    a.BindEvent("boom", [&] {
        ++booms;
        DestroyImmediate(&a.gameObject());
    });
    Step(1, 0.3);
    Step(3);
    EXPECT_EQ(booms, 1);
    EXPECT_EQ(GameObject::Find("Contestant"), nullptr);
}

// Time spent inactive is not made up later: after one second off and one second on, the 2 s
// "Stand" is at 0.5.
TEST_F(AnimatorTest, AnInactiveAnimatorStandsStill) {
    Animator& a = Make(RunnerController());
    a.gameObject().SetActive(false);
    Simulate(1.0);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    a.gameObject().SetActive(true);
    Simulate(1.0);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.01f);
}

// Each wrong name is reported once per animator however often it is used: three frames of setting
// "isFly", and reading it afterwards, leave a single line. An unknown parameter reads as false,
// and a setter of the wrong type leaves the value alone.
TEST_F(AnimatorTest, UnknownNamesAreAWarningOnceAndChangeNothing) {
    Animator& a = Make(RunnerController());
    for (int i = 0; i < 3; ++i) {
        a.SetBool("isFly", true);
        Step();
    }
    EXPECT_FALSE(a.GetBool("isFly"));
    a.SetFloat("isRun", 1.0f);  // a bool, not a float
    a.Play("Fly");
    EXPECT_EQ(CountLog("Animator on \"Contestant\": parameter \"isFly\" does not exist"), 1);
    EXPECT_EQ(CountLog("Animator on \"Contestant\": parameter \"isRun\" has another type"), 1);
    EXPECT_EQ(CountLog("Animator on \"Contestant\": state \"Fly\" does not exist"), 1);
    EXPECT_FALSE(a.GetBool("isRun"));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("Stand"));
}

// With no controller there is no current state, so even the empty tag does not match and the name
// is empty. The calls and frames together give one warning.
TEST_F(AnimatorTest, AnAnimatorWithoutAControllerMatchesNoStateAndDoesNotCrash) {
    Animator& a = Make(nullptr);
    a.SetTrigger("Shoot");
    Step(2);
    EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(0).IsTag(""));
    EXPECT_EQ(a.currentStateName(), "");
    EXPECT_EQ(CountLog("Animator on \"Contestant\": there is no controller"), 1);
}

// No frame passes between the assignment and the check, so the swap must already show when the
// state is read. "Run3" means nothing to the new controller, which begins at its own first state.
TEST_F(AnimatorTest, SwappingTheControllerStartsAtItsDefaultState) {
    Animator& a = Make(RunnerController());
    a.Play("Run3");
    a.controller = JumperController();
    EXPECT_EQ(StateOf(a), "Idle");
}

// Refused are an undefined target, a greater-than test on a bool, an undeclared parameter, an
// any-state transition without conditions, an event outside the loop and a second state of the
// same name. Each call reports failure through its result, -1 in the case of AddState, and the
// controller keeps its one state.
TEST_F(AnimatorTest, AControllerRefusesWhatItCannotPlayAndSaysWhy) {
    AnimatorController c("broken");
    c.AddParameter("isRun", AnimatorParameterType::Bool);
    c.AddState({"Stand", "Stand", 1.0f, true});
    EXPECT_FALSE(c.AddTransition("Stand", "Run", {When::True("isRun")}));
    EXPECT_FALSE(c.AddTransition("Stand", "Stand", {When::Greater("isRun", 0)}));
    EXPECT_FALSE(c.AddTransition("Stand", "Stand", {When::True("speed")}));
    EXPECT_FALSE(c.AddAnyStateTransition("Stand", {}));
    EXPECT_FALSE(c.AddEvent("Stand", 1.5f, "late"));
    EXPECT_EQ(c.AddState({"Stand", "Other", 1.0f, true}), -1);
    EXPECT_EQ(CountLog("AnimatorController \"broken\": transition \"Stand\" -> \"Run\": state \"Run\" is not defined"), 1);
    EXPECT_EQ(CountLog("AnimatorController \"broken\": transition \"Stand\" -> \"Stand\": condition on bool "
                       "parameter \"isRun\" does not fit its type"),
              1);
    EXPECT_EQ(CountLog("AnimatorController \"broken\": state \"Stand\" is already defined"), 1);
    EXPECT_EQ(c.stateCount(), 1);
}

}  // namespace
