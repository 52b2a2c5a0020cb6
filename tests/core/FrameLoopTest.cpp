// The frame's clocks: game time, frame time, fixed steps, game speed and process resets.
#include "support/HeadlessTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

using testing_support::HeadlessTest;

// Checks how a frame's real duration becomes game time, fixed steps and frame time, and that a
// process reset restores the starting state. The tests set the engine's global clock settings, run
// frames with Step, whose optional second argument is the frame length in seconds, and read the
// clocks back. Where movement or fixed steps matter, a Mover component records what its hooks saw.
class FrameLoopTest : public HeadlessTest {};

TEST_F(FrameLoopTest, FixedStepsFollowGameTime) {
    Step(60);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4);
    // At scale 0 another 60 frames still run, but game time must stay at the 1 s already reached.
    engine::Time::set_timeScale(0);
    Step(60);
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4);
}

namespace {

/// Moves at one world unit per second of frame time and counts its fixed steps.
class Mover : public engine::Component {
public:
    int fixedSteps = 0;
    float fixedStepSec = 0;
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside FixedUpdate deltaTime() gives the fixed step rather than the frame's length, and
        // the value is kept so that the test can compare it with fixedDeltaTime().
        fixedStepSec = engine::Time::deltaTime();
    }
    // Here deltaTime() is the scaled frame time, so z ends up equal to the game seconds elapsed.
    void Update() override { transform().Translate(engine::Vector3::forward() * engine::Time::deltaTime()); }
};

// Steps follow from game time at 0.02 s each: half speed gives 0.5 s of game time, hence 25.
struct SpeedCase {
    const char* name;
    float timeScale;
    float gameSec;  // after one second of 1/60 s frames
    int fixedSteps;
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

class GameSpeedTest : public HeadlessTest, public ::testing::WithParamInterface<SpeedCase> {};

}  // namespace

TEST_P(GameSpeedTest, GameSpeedScalesGameTimeFixedStepsAndFrameTimeMovement) {
    const SpeedCase& c = GetParam();
    auto* mover = engine::GameObject::Create("mover")->AddComponent<Mover>();
    engine::Time::set_timeScale(c.timeScale);
    Step(60);
    EXPECT_NEAR(engine::Time::time(), c.gameSec, 1e-4);
    EXPECT_EQ(mover->fixedSteps, c.fixedSteps);
    EXPECT_NEAR(mover->transform().position().z, c.gameSec, 1e-4);
    // The unscaled frame time ignores the game speed, even when the game stands still.
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
    // At speed 0 no FixedUpdate runs, so there is no recorded step length to compare.
    if (c.fixedSteps > 0) {
        EXPECT_EQ(mover->fixedStepSec, engine::Time::fixedDeltaTime());
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameSpeedTest,
                         ::testing::Values(SpeedCase{"Normal", 1, 1, 50}, SpeedCase{"Double", 2, 2, 100},
                                           SpeedCase{"Half", 0.5f, 0.5f, 25}, SpeedCase{"Stopped", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoopTest, ALongFrameIsCappedAtTheMaximumFrameTime) {
    auto* mover = engine::GameObject::Create("mover")->AddComponent<Mover>();
    Step(1, 2.0);
    EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 3.0f, 1e-6);
    // The 2 s frame counts as 1/3 s, and 0.333 / 0.02 = 16.67 leaves room for 16 whole steps.
    EXPECT_EQ(mover->fixedSteps, 16);
    engine::Time::set_maximumDeltaTime(0.1f);
    Step(1, 2.0);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.1f, 1e-6);
    // The clock adds up the capped lengths, about 0.433 s, and not the 4 s that were passed in.
    EXPECT_NEAR(engine::Time::time(), 1.0 / 3.0 + 0.1, 1e-5);
}

TEST_F(FrameLoopTest, ANegativeFrameTimeDoesNotRunTheClocksBackwards) {
    Step(10);
    float before = engine::Time::time();
    Step(1, -1.0);
    // Exact equality is right here, because a negative length is treated as zero and adds nothing.
    EXPECT_EQ(engine::Time::time(), before);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
}

TEST_F(FrameLoopTest, ResetProcessStartsEverythingAfresh) {
    auto firstDraws = [] {
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(engine::Random::Range(0, 1000));
        return draws;
    };
    // Drawn before the test does anything else, so that it can be matched with the first draws
    // after the reset. Equal sequences show that the reset restores the generator's state.
    std::vector<int> fresh = firstDraws();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("go");
    engine::Time::set_timeScale(0.5f);
    engine::Application::set_targetFrameRate(60);
    int custom = engine::LayerMask::Define("Custom");
    Step(10);

    engine::ResetProcess();
    EXPECT_EQ(go, nullptr);
    EXPECT_TRUE(E().objects().empty());
    EXPECT_EQ(engine::Time::time(), 0.0f);
    EXPECT_EQ(engine::Time::frameCount(), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Custom"), -1);
    // Getting the same index again shows that the reset freed the layer slot and did not merely
    // forget its name.
    EXPECT_EQ(engine::LayerMask::Define("Other"), custom);
    EXPECT_EQ(firstDraws(), fresh);
}
