/*
 * Checks the tween system by making tweens on scene objects, advancing simulated frames and
 * reading back the colour, position or scale they wrote. The returned Tween handle tells whether a
 * tween still runs, and completion callbacks record when and how often it finished. The cases
 * cover looping, pausing, killing, chained tweens and targets destroyed midway. Checks sit a
 * little before or after the nominal end, so that frame rounding cannot decide them. The last
 * tests call the ease functions directly, without a scene.
 */
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

// The two colours differ in alpha alone, so alpha by itself shows how far a flash has got: halfway
// through a linear pass it is 0.4.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kWarning{1, 1, 1, 0.8f};

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class TweenTest : public HeadlessTest {
protected:
    Image& MakeOverlay() {
        Image* image = GameObject::Create("warningPanel")->AddComponent<Image>();
        image->color = kClear;
        return *image;
    }
    Transform& MakeObject(Vector3 at = {}) {
        GameObject* go = GameObject::Create("Center");
        go->transform().set_position(at);
        return go->transform();
    }
    // Counts the running tweens of the whole system, not of one object, so zero also shows that
    // finished or orphaned tweens were dropped.
    std::size_t Running() { return E().GetSystem<TweenSystem>().runningCount(); }
};

struct YoyoCase {
    int loops;
    Color endColor;
};

// TweenTest takes no parameter, so the parameter interface is mixed in here and the plain tests
// can go on using the same helpers.
class YoyoColorTest : public TweenTest, public ::testing::WithParamInterface<YoyoCase> {};

// An odd number of passes ends on the target colour and an even number back at the start. With 3
// loops of 0.25 s the end is at 0.75 s: the first check falls at 0.70 s, the second at 0.80 s.
TEST_P(YoyoColorTest, AYoyoFlashEndsWhereItsLastPassLeadsAndThenCompletes) {
    const YoyoCase& k = GetParam();
    Image& overlay = MakeOverlay();
    int completions = 0;
    Tweens::Color(overlay, kWarning, 0.25f).SetLoops(k.loops, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Simulate(0.25 * k.loops - 0.05);
    EXPECT_EQ(completions, 0);
    Simulate(0.1);
    EXPECT_EQ(completions, 1);
    ExpectColorNear(overlay.color, k.endColor);
    // A further second shows that completion fires once and that the finished tween no longer
    // counts as running.
    Simulate(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Running(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, YoyoColorTest,
                         ::testing::Values(YoyoCase{1, kWarning}, YoyoCase{2, kClear}, YoyoCase{3, kWarning},
                                           YoyoCase{10, kClear}));

// At 1.25 s both are a quarter into their second pass. The yoyo falls from 0.8 to 0.8 * 0.75 =
// 0.6, while the restart begins again from clear and reaches 0.8 * 0.25 = 0.2. By 2.25 s both have
// ended, one at each end of the range.
TEST_F(TweenTest, AYoyoPassRunsBackwardsAndARestartPassJumpsBack) {
    Image& yoyo = MakeOverlay();
    Image& restart = MakeOverlay();
    Tweens::Color(yoyo, kWarning, 1.0f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    Tweens::Color(restart, kWarning, 1.0f).SetLoops(2, LoopType::Restart).SetEase(Ease::Linear);
    Simulate(1.25);
    EXPECT_NEAR(yoyo.color.a, 0.6f, 1e-3f);
    EXPECT_NEAR(restart.color.a, 0.2f, 1e-3f);
    Simulate(1.0);
    EXPECT_NEAR(yoyo.color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(restart.color.a, 0.8f, 1e-4f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    Image& overlay = MakeOverlay();
    Transform& center = MakeObject();
    bool called = false;
    Tween flash = Tweens::Color(overlay, kWarning, 1.0f).OnComplete([&] { called = true; });
    Tween rise = Tweens::MoveY(center, 0.15f, 1.0f).OnComplete([&] { called = true; });
    Simulate(0.5);
    // The two ways of destroying are checked at different times: DestroyImmediate must end its
    // tween at once, while the tween of the object given to Destroy is looked at after more frames
    // have run.
    DestroyImmediate(&overlay.gameObject());
    Destroy(&center.gameObject());
    EXPECT_FALSE(flash.IsActive());
    Simulate(1.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(rise.IsActive());
    EXPECT_EQ(Running(), 0u);
}

// The tween stops halfway, at y = 0.5, and the 3 s simulated at time scale 0 add nothing to it.
// Once the scale is 1 again, 0.55 s covers the remaining half.
TEST_F(TweenTest, GameSpeedZeroStandsTweensStill) {
    Transform& center = MakeObject();
    bool done = false;
    Tweens::MoveY(center, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Simulate(0.5);
    Time::set_timeScale(0);
    Simulate(3.0);
    EXPECT_NEAR(center.position().y, 0.5f, 1e-3f);
    EXPECT_FALSE(done);
    Time::set_timeScale(1);
    Simulate(0.55);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(center.position().y, 1.0f);
}

TEST_F(TweenTest, KillStopsATweenWhereItIsWithoutCompleting) {
    Image& overlay = MakeOverlay();
    bool called = false;
    Tween flash = Tweens::Color(overlay, kWarning, 0.35f).SetLoops(10, LoopType::Yoyo).OnComplete([&] { called = true; });
    // Killed 0.2 s into the first of ten 0.35 s passes. The 5 s that follow would outlast all 3.5
    // s, so a tween still alive would both move the colour and call back.
    Simulate(0.2);
    Color where = overlay.color;
    flash.Kill();
    EXPECT_FALSE(flash.IsActive());
    Simulate(5.0);
    EXPECT_FALSE(called);
    ExpectColorNear(overlay.color, where);
    flash.Kill();  // twice is harmless
}

TEST_F(TweenTest, MovesAndScalesReachTheirTargetsAfterTheirDuration) {
    Transform& giant = MakeObject({1, 2, 3});
    Transform& pane = MakeObject({0, 0, 0});
    Tweens::Scale(giant, {2, 2, 2}, 0.5f);
    Tweens::Move(pane, {4, 5, 6}, 0.5f);
    Simulate(0.25);
    EXPECT_GT(giant.localScale().x, 1.0f);
    EXPECT_LT(giant.localScale().x, 2.0f);
    Simulate(0.3);
    // Exact equality is intended: the last frame must land on the target itself, not on a rounded
    // value near it.
    EXPECT_EQ(giant.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(pane.position(), Vector3(4, 5, 6));
}

TEST_F(TweenTest, AOneAxisMoveLeavesTheOtherAxesToOtherCode) {
    Transform& center = MakeObject({1, 0, 3});
    Tweens::MoveY(center, 0.15f, 1.5f);
    // 120 frames last 2 s, longer than the 1.5 s tween. Each frame also shifts x, which must add
    // up to 1 + 1.2 = 2.2; a tween that wrote back the whole position would undo those shifts.
    for (int i = 0; i < 120; ++i) {
        center.Translate({0.01f, 0, 0}, Space::World);
        Step();
    }
    EXPECT_NEAR(center.position().x, 1 + 120 * 0.01f, 1e-4f);
    EXPECT_FLOAT_EQ(center.position().y, 0.15f);
    EXPECT_FLOAT_EQ(center.position().z, 3.0f);
}

// The frame in which Start makes the tween counts as time zero, so the scale is still 0 after it.
// The 0.5 s then take 30 more frames: active after 29, finished at the 30th.
TEST_F(TweenTest, ATweenMadeDuringAFrameStartsAtThatFramesTime) {
    struct Grower : Component {
        Tween tween;
        void Start() override { tween = Tweens::Scale(transform(), {1, 1, 1}, 0.5f).SetEase(Ease::Linear); }
    };
    Transform& member = MakeObject();
    member.set_localScale({0, 0, 0});
    Grower* grower = member.gameObject().AddComponent<Grower>();
    Step();
    EXPECT_FLOAT_EQ(member.localScale().x, 0.0f);
    Step(29);
    EXPECT_TRUE(grower->tween.IsActive());
    Step();
    EXPECT_FALSE(grower->tween.IsActive());
    EXPECT_FLOAT_EQ(member.localScale().x, 1.0f);
}

// A loop count of -1 means no end; 10 s is about 100 passes of 0.1 s.
TEST_F(TweenTest, AnEndlessTweenNeverCompletes) {
    Image& overlay = MakeOverlay();
    bool called = false;
    Tween pulse = Tweens::Color(overlay, kWarning, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { called = true; });
    Simulate(10.0);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, ACompletionCallbackMayStartTheNextTween) {
    Transform& giant = MakeObject();
    std::vector<int> order;
    // The inner callback runs long after the outer one has returned, which works because both
    // refer to locals of the test, not of the outer callback. The two halves end at about 1.0 s,
    // inside the 1.1 s simulated.
    Tweens::Scale(giant, {2, 2, 2}, 0.5f).OnComplete([&] {
        order.push_back(1);
        Tweens::MoveZ(giant, 5.0f, 0.5f).OnComplete([&] { order.push_back(2); });
    });
    Simulate(1.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(giant.position().z, 5.0f);
}

TEST_F(TweenTest, AHandleThatHoldsNoTweenDoesNothing) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    // Each setter on an empty handle must still return a handle, so that the chain can run through
    // to Kill.
    none.SetLoops(3).SetEase(Ease::Linear).OnComplete([] {}).Kill();
    Image& overlay = MakeOverlay();
    Tween done = Tweens::Color(overlay, kWarning, 0.0f);
    Step();
    EXPECT_FALSE(done.IsActive()) << "a tween of no length completes at its first frame";
    ExpectColorNear(overlay.color, kWarning);
}

TEST_F(TweenTest, AGenericTweenDrivesAnyValueItIsGiven) {
    Image& overlay = MakeOverlay();
    float fill = 0;
    // The start value comes from the getter and each new one goes through the setter, so a plain
    // local can be driven: halfway from 0 to 10 is 5.
    Tweens::To(overlay, [&] { return fill; }, [&](float v) { fill = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    Simulate(0.5);
    EXPECT_NEAR(fill, 5.0f, 1e-3f);
}

class EaseTest : public ::testing::TestWithParam<Ease> {};

// Samples 100 steps and lets each fall below the one before by rounding error at most. An ease
// that overshoots 1 or swings back would fail here and cannot join the table below.
TEST_P(EaseTest, AnEaseRunsFromZeroToOneWithoutTurningBack) {
    Ease ease = GetParam();
    EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f);
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
        float value = Evaluate(ease, i / 100.0f);
        EXPECT_GE(value, previous - 1e-6f);
        EXPECT_LE(value, 1.0f + 1e-6f);
        previous = value;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EaseTest,
                         ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                                           Ease::OutCubic, Ease::InOutCubic, Ease::InSine, Ease::OutSine,
                                           Ease::InOutSine));

// The quadratic values follow from t * t: in gives 0.25 at half time, out gives 1 - 0.25 = 0.75,
// and in-out at a quarter gives 2 * 0.0625 = 0.125.
TEST(EaseShape, OutEasesLeadAndInEasesLagAtHalfTime) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
}

}  // namespace
