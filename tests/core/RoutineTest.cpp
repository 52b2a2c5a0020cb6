// Timed routines: when their steps run, what their waits follow, and when they end for good.
#include "support/HeadlessTest.h"

#include "core/Recorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

using core_tests::Journal;
using core_tests::Recorder;
using engine::GameObject;

namespace {

/// Counts destructions, to see a routine's frame freed.
struct FrameGuard {
    // Points at a counter that must outlive the routine, since it is written when the frame is
    // freed.
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

// The arguments are copied into the coroutine's frame, but the journal they point to is not, so it
// must live as long as the routine. The second line carries the game time, which lets a test check
// the moment of resumption as well as the order.
engine::Routine TwoSteps(Journal* journal, float waitSec) {
    journal->push_back("step 1");
    co_await engine::WaitForSeconds(waitSec);
    journal->push_back("step 2 at " + std::to_string(engine::Time::time()));
}

// The loop never ends by itself, so the guard, a local in the coroutine's frame, is destroyed only
// when someone else frees that frame. That makes framesFreed a count of routines ended from
// outside, while steps counts how often the body ran.
engine::Routine EveryFrame(int* steps, int* framesFreed) {
    FrameGuard guard{framesFreed};
    for (;;) {
        ++*steps;
        co_await engine::NextFrame();
    }
}

class RoutineTest : public testing_support::HeadlessTest {
protected:
    Journal journal;
    // Members rather than locals: a routine still running at the end of a test is freed after the body.
    int steps = 0, otherSteps = 0, framesFreed = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartCoroutineAndTheNextAfterThatFramesUpdates) {
    auto* r = GameObject::Create("go")->AddComponent<Recorder>("R", journal);
    // Runs a full frame first, so that the callbacks of a new component are over and do not mix
    // with the frame examined below.
    Step(1);
    journal.clear();
    journal.push_back("before");
    r->StartCoroutine(TwoSteps(&journal, 0));
    journal.push_back("after");
    Step(1);
    // Three lines come from around the StartCoroutine call and four from the next frame. Index 3
    // is not checked by name; what matters is that step 2 falls between Update and LateUpdate,
    // even with a wait of zero seconds.
    ASSERT_EQ(journal.size(), 7u);
    EXPECT_EQ(journal[0], "before");
    EXPECT_EQ(journal[1], "step 1");
    EXPECT_EQ(journal[2], "after");
    EXPECT_EQ(journal[4], "R.Update");
    EXPECT_EQ(journal[5].rfind("step 2", 0), 0u);
    EXPECT_EQ(journal[6], "R.LateUpdate");
}

TEST_F(RoutineTest, WaitForSecondsFollowsGameTimeAndStandsStillAtGameSpeedZero) {
    auto* r = GameObject::Create("go")->AddComponent<Recorder>("R", journal);
    journal.clear();
    r->StartCoroutine(TwoSteps(&journal, 0.5f));
    // Matches by prefix because the line ends in a time, and gives an empty string while the
    // routine still waits.
    auto resumedAt = [&] {
        auto it = std::find_if(journal.begin(), journal.end(), [](auto& l) { return l.rfind("step 2", 0) == 0; });
        return it == journal.end() ? std::string() : *it;
    };
    // A frame is 1/60 s here, so 29 frames make about 0.483 s, just short of the half second.
    Step(29);
    EXPECT_EQ(resumedAt(), "");
    // 600 frames at speed zero would be ten seconds at normal speed, yet they must add nothing to
    // the wait. One more normal frame then completes the thirtieth, at 0.5 s.
    engine::Time::set_timeScale(0);
    Step(600);
    EXPECT_EQ(resumedAt(), "");
    engine::Time::set_timeScale(1);
    Step(1);
    EXPECT_EQ(resumedAt(), "step 2 at " + std::to_string(engine::Time::time()));
    EXPECT_NEAR(engine::Time::time(), 0.5, 1e-5);
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameItsConditionHolds) {
    auto* r = GameObject::Create("go")->AddComponent<Recorder>("R", journal);
    bool open = false;
    long long resumedAt = -1;
    // The pointers are passed as parameters, which are copied into the coroutine's frame. As
    // captures they would live in the lambda object, a temporary that is gone before the routine
    // resumes.
    r->StartCoroutine([](bool* gate, long long* at) -> engine::Routine {
        co_await engine::WaitUntil([gate] { return *gate; });
        *at = engine::Time::frameCount();
    }(&open, &resumedAt));
    // The gate stays shut through frames 1 to 5 and opens between frames, so frame 6 is the first
    // whose check can succeed.
    Step(5);
    EXPECT_EQ(resumedAt, -1);
    open = true;
    Step(1);
    EXPECT_EQ(resumedAt, 6);
}

struct EndCase {
    const char* name;
    // Receives the parent, the object and the component that owns the routine, so that one
    // signature serves endings at each of these levels.
    std::function<void(GameObject& holder, GameObject& go, engine::Component& owner)> end;
    // GoogleTest finds this by argument-dependent lookup and prints the name in failures instead
    // of the raw bytes of the struct.
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase> {};

// Each ending is applied in frame 3 and must both stop the routine and free its frame, including
// the endings that leave the object alive, such as deactivation.
TEST_P(RoutineEndTest, ARoutineIsNeverResumedOnceItsObjectIsGoneOrAsleep) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* go = GameObject::Create("go", &holder->transform());
    auto* owner = go->AddComponent<Recorder>("owner", journal);
    // The end comes during Update, before the frame's routine pass.
    GameObject::Create("ender")->AddComponent<Recorder>("ender", journal)->onUpdate = [&](Recorder&) {
        // Runs once only, in frame 3, even though this Update is called in every later frame too.
        if (engine::Time::frameCount() == 3) GetParam().end(*holder, *go, *owner);
    };
    owner->StartCoroutine(EveryFrame(&steps, &framesFreed));
    Step(2);
    // One step ran inside StartCoroutine and one in each of frames 1 and 2. Frame 3 ends the
    // routine before its turn, so the count has to stay at 3 through the ten frames that follow.
    EXPECT_EQ(steps, 3);
    Step(10);
    EXPECT_EQ(steps, 3);
    // Exactly one: zero would be a leaked frame, two a frame freed twice.
    EXPECT_EQ(framesFreed, 1);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ends, RoutineEndTest,
    ::testing::Values(
        EndCase{"Destroy", [](GameObject&, GameObject& go, engine::Component&) { engine::Destroy(&go); }},
        EndCase{"DestroyTheParent",
                [](GameObject& holder, GameObject&, engine::Component&) { engine::Destroy(&holder); }},
        EndCase{"DestroyImmediate",
                [](GameObject&, GameObject& go, engine::Component&) { engine::DestroyImmediate(&go); }},
        EndCase{"DestroyTheComponent", [](GameObject&, GameObject&, engine::Component& c) { engine::Destroy(&c); }},
        EndCase{"Deactivate", [](GameObject&, GameObject& go, engine::Component&) { go.SetActive(false); }},
        EndCase{"DeactivateTheParent",
                [](GameObject& holder, GameObject&, engine::Component&) { holder.SetActive(false); }},
        EndCase{"StopAllCoroutines", [](GameObject&, GameObject&, engine::Component& c) { c.StopAllCoroutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Waiting a frame first puts the destruction inside a resumed step rather than inside
// StartCoroutine. The frame must then outlive its owner until the next suspension, because the
// line after the destruction still reads the journal pointer stored in it.
engine::Routine DestroysItsOwnObject(Journal* journal, GameObject* self, bool immediately) {
    co_await engine::NextFrame();
    journal->push_back("destroying");
    if (immediately)
        engine::DestroyImmediate(self);
    else
        engine::Destroy(self);
    journal->push_back("step finished");
    co_await engine::NextFrame();
    journal->push_back("resumed after its own destruction");
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnObjectFinishesTheStepAndStops) {
    for (bool immediately : {false, true}) {
        SCOPED_TRACE(immediately ? "DestroyImmediate" : "Destroy");
        journal.clear();
        GameObject* go = GameObject::Create("go");
        // The Ref compares equal to null once the object is destroyed, whereas the raw pointer
        // could not be checked any more.
        engine::Ref<GameObject> ref = go;
        go->AddComponent<Recorder>("R", journal)->StartCoroutine(DestroysItsOwnObject(&journal, go, immediately));
        Step(5);
        EXPECT_EQ(ref, nullptr);
        EXPECT_NE(std::find(journal.begin(), journal.end(), "step finished"), journal.end());
        EXPECT_EQ(std::find(journal.begin(), journal.end(), "resumed after its own destruction"), journal.end());
    }
}

// Both routines step once at the start and once in the first frame. The first is then stopped at
// 2, while the other goes on for three more frames and reaches 5. The single freed frame belongs
// to the stopped routine.
TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    auto* r = GameObject::Create("go")->AddComponent<Recorder>("R", journal);
    engine::RoutineId first = r->StartCoroutine(EveryFrame(&steps, &framesFreed));
    r->StartCoroutine(EveryFrame(&otherSteps, &framesFreed));
    Step(1);
    r->StopCoroutine(first);
    Step(3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(otherSteps, 5);
    EXPECT_EQ(framesFreed, 1);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    GameObject* go = GameObject::Create("sleeper");
    auto* r = go->AddComponent<Recorder>("R", journal);
    go->SetActive(false);
    // The id 0 stands for no routine. The body does not run even its first step, which on an
    // active object would happen inside this call.
    EXPECT_EQ(r->StartCoroutine(EveryFrame(&steps, &framesFreed)), 0u);
    Step(2);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(CountLog("Coroutine couldn't be started because the game object \"sleeper\" is inactive"), 1);
}

}  // namespace
