// The carving on the real scene: the needle runs along the outline while the screen is held, pushes
// out the pieces it touches, warns after two seconds of pressing and cracks the candy two seconds later.
#include <set>

#include "platform/core/Time.h"
#include "tests/honeycomb/HoneycombLevel.h"

namespace honeycomb_test {
namespace {

using CarvingTest = HoneycombLevel;

constexpr int kShortPressFrames = 119;  // a hair under the 2 s allowance at 60 frames per second

TEST_F(CarvingTest, EachPlayCarvesOneShapeDrawnAtRandomWithTheNeedleAtItsOutlinesStart) {
    std::set<std::string> drawn;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        Load(seed);
        int shown = 0;
        // The candy holds all the shapes as children, and the draw leaves a single one active.
        for (engine::Transform* shape : GameObject::Find(layout::kCandyName)->transform().children())
            shown += shape->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << "seed " << seed;
        drawn.insert(Picked().gameObject().name);
        EXPECT_EQ(Carving().ProgressValue(), 0);
        EXPECT_LT(Vector3::Distance(Carving().transform().position(), Picked().path.GetPointAtDistance(0)), 1e-6f);
    }
    // Comparing whole sets checks two things: each of the four shapes turns up within 16 seeds,
    // and no other name does.
    EXPECT_EQ(drawn, (std::set<std::string>{"Leaf", "Heart", "Bolt", "Crescent"}));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(CarvingTest, PressesShorterThanTheAllowanceNeverWarnAndCarveTheWholeOutline) {
    Load(2);
    StartPlay();
    const std::vector<engine::Collider*> outline = Pieces("Outline");
    // The positions are kept from before the first press because the push is checked against where
    // each piece started.
    std::vector<Vector3> before;
    for (engine::Collider* piece : outline) before.push_back(piece->transform().position());
    const std::uint64_t cracksBefore = CracksPlayed();

    bool warned = false;
    // The limit of 60 presses of 119 frames, 7140 frames or 119 s, only keeps a stuck needle from
    // looping forever; the loop normally ends when mCanControl drops at the outline's end.
    for (int press = 0; press < 60 && Carving().mCanControl; ++press) {
        PointerHeld(true);
        for (int frame = 0; frame < kShortPressFrames && Carving().mCanControl; ++frame) {
            Step();
            // Looked at after every frame and accumulated, since a warning in mid-press would be
            // gone again after the Release below.
            warned = warned || Flashing() || ReleaseHintShown() || ShakeSpeed() == SugarController::kShakeWarning;
        }
        Release();
    }

    EXPECT_FALSE(warned);
    EXPECT_FALSE(Carving().mCanControl) << "the outline is carved";
    EXPECT_EQ(Carving().ProgressValue(), Carving().OutlineLength());
    ASSERT_EQ(Carved(), static_cast<int>(outline.size())) << "every piece of the outline is out";
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector3 now = outline[i]->transform().position();
        // A push scales x and z about the world's origin and leaves y alone. Comparing with a
        // single factor of kPushOut also shows that no piece was pushed twice, which would give
        // the factor squared.
        EXPECT_FLOAT_EQ(now.x, before[i].x * SugarController::kPushOut) << i;
        EXPECT_FLOAT_EQ(now.y, before[i].y) << i;
        EXPECT_FLOAT_EQ(now.z, before[i].z * SugarController::kPushOut) << i;
    }
    // CracksPlayed is a running count, so only its growth since the start of the carving is
    // compared.
    EXPECT_EQ(CracksPlayed() - cracksBefore, outline.size()) << "one crack a piece";
    Simulate(SugarController::kRiseSec + 0.1);
    EXPECT_TRUE(Complete());
    EXPECT_FALSE(Failed());
}

TEST_F(CarvingTest, LettingGoDuringTheWarningStopsItAndRestoresTheWholeAllowance) {
    Load();
    StartPlay();
    // 3 s lies between the two limits: the 2 s allowance has been over for about 1 s, and the
    // candy would crack about 1 s later.
    Hold(3);
    EXPECT_TRUE(Flashing());
    EXPECT_TRUE(ReleaseHintShown());
    EXPECT_EQ(ShakeSpeed(), SugarController::kShakeWarning);

    Release();
    EXPECT_EQ(Screen().warningPanel->color.a, 0) << "the overlay is transparent again";
    EXPECT_FALSE(ReleaseHintShown());
    EXPECT_EQ(ShakeSpeed(), SugarController::kShakeCalm);
    EXPECT_EQ(Carving().StaticCountTime(), Carving().staticTime);

    // The whole allowance once more: no warning for a hair under 2 s, then it begins again.
    PointerHeld(true);
    // One unbroken press covers both steps: 119 frames are 1.98 s, just inside the allowance, and
    // 4 more make 123 frames or 2.05 s, just past it. Had the release restored less than the full
    // 2 s, the first check would already see a warning.
    Step(kShortPressFrames);
    EXPECT_FALSE(Flashing());
    EXPECT_EQ(ShakeSpeed(), SugarController::kShakeCalm);
    Step(4);
    EXPECT_TRUE(Flashing());
    EXPECT_EQ(ShakeSpeed(), SugarController::kShakeWarning);
    EXPECT_FALSE(ReleaseHintShown()) << "the hint shows during the first warning only";
}

TEST_F(CarvingTest, TheCandyCracksOnlyOnceTheAllowanceIsBelowMinusTwo) {
    Load();
    StartPlay();
    PointerHeld(true);
    // 0.25 has an exact binary form, so the countdown reaches -2 without rounding and can be
    // compared for equality. At exactly -2 the candy still holds; the next frame takes the
    // allowance to -2.25 and cracks it.
    Step(16, 0.25);  // 2 - 16 x 0.25: exactly -2
    EXPECT_EQ(Carving().StaticCountTime(), -2.0f);
    EXPECT_TRUE(Carving().mCanControl);
    EXPECT_FALSE(Failed());
    Step(1, 0.25);
    EXPECT_FALSE(Carving().mCanControl);
    EXPECT_TRUE(Failed());
}

TEST_F(CarvingTest, HoldingOnAfterTheStartCracksTheCandyAroundTheNeedle) {
    Load(3);
    StartPlay();
    // The disc and the inside of the shape are followed together. The outline's pieces are left
    // out, because the needle also pushes those out by carving; they are covered by the Carved()
    // count.
    std::vector<engine::Collider*> disc = Pieces("Disc"), inside = Pieces("Center");
    disc.insert(disc.end(), inside.begin(), inside.end());
    std::vector<Vector3> before;
    for (engine::Collider* piece : disc) before.push_back(piece->transform().position());
    const std::uint64_t cracksBefore = CracksPlayed();
    const int carvedBefore = Carved();

    PointerHeld(true);
    int frames = 0;
    // The crack is due after about 240 frames, 2 s of allowance and 2 s of warning; 600 frames
    // only bound the wait if it never comes.
    while (!Failed() && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_TRUE(Failed());
    // The tolerance is one and a half frames, 0.025 s, as the failure can only be seen at the end
    // of a frame.
    EXPECT_NEAR(frames / 60.0, Carving().staticTime + SugarController::kWarningSec, 1.5 / 60);
    EXPECT_EQ(ShakeSpeed(), SugarController::kShakeStill);
    EXPECT_FALSE(::Showing(Screen().gamingPanel));
    EXPECT_FALSE(Complete());
    EXPECT_EQ(FailedLine(), layout::kCrackedLine);

    // The crack pushes out the disc's pieces around the needle, silently; the rest stay put.
    const Vector3 needle = Carving().transform().position();
    int cracked = 0;
    for (size_t i = 0; i < disc.size(); ++i) {
        Vector3 now = disc[i]->transform().position();
        // Exact comparison is enough here: a piece the crack did not reach has not been written to
        // at all.
        if (now == before[i]) continue;
        ++cracked;
        EXPECT_FLOAT_EQ(now.x, before[i].x * SugarController::kPushOut);
        EXPECT_FLOAT_EQ(now.z, before[i].z * SugarController::kPushOut);
        EXPECT_TRUE(disc[i]->enabled()) << "cracked pieces keep their collision shapes";
        // The distance is measured to a piece's centre, so one cell is added for a piece that the
        // radius touches only at its near side.
        EXPECT_LT(Vector3::Distance(before[i], needle), SugarController::kCrackRadius + layout::kCellSize);
    }
    EXPECT_GT(cracked, 0);
    // Both sides are growth since the press began. The needle carves some outline pieces before
    // the crack, so neither is expected to be zero; a disc piece that made a sound would make the
    // left side larger.
    EXPECT_EQ(CracksPlayed() - cracksBefore, static_cast<std::uint64_t>(Carved() - carvedBefore))
        << "only the outline's pieces crack audibly";
}

struct EndCase {
    const char* name;
    float distanceFromEnd;  // where the needle is put, from the outline's end (negative: short of it)
    // Whether one pressed frame at that place ends the carving.
    bool rises;
};

class OutlineEndTest : public HoneycombLevel, public ::testing::WithParamInterface<EndCase> {};

TEST_P(OutlineEndTest, TheShapeRisesOnceTheNeedleIsAtTheOutlinesLength) {
    Load();
    StartPlay();
    const float length = Carving().OutlineLength();
    // With no speed the needle stays where it is put, so the outcome depends on the distance alone
    // and not on what a frame would add.
    Carving().speed = 0;
    Carving().SetPosAndRot(length + GetParam().distanceFromEnd);
    // A place past the end is clamped: 0.05 beyond reads as the length itself, while 1e-4 short of
    // it keeps its own value.
    EXPECT_EQ(Carving().ProgressValue(), std::min(length, length + GetParam().distanceFromEnd))
        << "the needle stays on the outline";
    PointerHeld(true);
    Step();
    // The loss of control marks the start of the rise; 1e-4 short of the end, the same frame must
    // leave control with the player.
    EXPECT_EQ(!Carving().mCanControl, GetParam().rises);
}

// The last argument names each case after its own name field instead of an index; GoogleTest needs
// these names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Distances, OutlineEndTest,
                         ::testing::Values(EndCase{"ExactlyAtTheEnd", 0, true}, EndCase{"JustShortOfIt", -1e-4f, false},
                                           EndCase{"PastTheEnd", 0.05f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarvingTest, TheCarvedShapeRisesForOneAndAHalfSecondsBeforeTheCompletePageShows) {
    Load();
    StartPlay();
    CarveToTheEnd();
    EXPECT_EQ(ShakeSpeed(), SugarController::kShakeStill);
    engine::Transform& shape = Picked().center->transform();
    // Looks 0.1 s before the rise is due to end, when the shape must be on its way but not at the
    // top; the 0.2 s that follow end 0.1 s after it.
    Simulate(SugarController::kRiseSec - 0.1);
    EXPECT_GT(shape.position().y, 0.1f);
    EXPECT_LT(shape.position().y, SugarController::kRiseHeight);
    EXPECT_FALSE(Complete());
    Simulate(0.2);
    EXPECT_FLOAT_EQ(shape.position().y, SugarController::kRiseHeight);
    EXPECT_TRUE(Complete());
    EXPECT_FALSE(::Showing(Screen().gamingPanel));
}

TEST_F(CarvingTest, ACandyThatCracksInTheStepThatReachesTheEndDoesNotRise) {
    Load();
    StartPlay();
    Carving().speed = 0;
    // Leaves the needle so close to the end that a single moving frame later on is sure to reach
    // it.
    Carving().SetPosAndRot(Carving().OutlineLength() - 0.001f);
    PointerHeld(true);
    Step(16, 0.25);  // the allowance at exactly -2: the next frame cracks the candy
    // Speed is given back for one frame only, so that the same 0.25 s step both carries the needle
    // over the last 0.001 and takes the allowance from -2 to -2.25. The crack has to win over the
    // rise.
    Carving().speed = 1;
    Step(1, 0.25);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(Carving().ProgressValue(), Carving().OutlineLength()) << "the needle still advanced in that frame";
    PointerHeld(false);
    // Waits longer than a whole rise, so that a complete page that was merely delayed would be
    // seen.
    Simulate(SugarController::kRiseSec + 0.5);
    EXPECT_FALSE(Complete()) << "a cracked candy shows only its failed page";
    EXPECT_EQ(Picked().center->transform().position().y, 0);
}

/// How a play ended before the presses that must change nothing.
enum class Ending { Carved, Cracked };

class AfterTheEndTest : public HoneycombLevel, public ::testing::WithParamInterface<Ending> {};

TEST_P(AfterTheEndTest, NoPressHasAnyEffect) {
    Load();
    StartPlay();
    // Each branch plays to its own ending and lets go, so the presses below start from a finished
    // play with the pointer up. The carved one also waits out the rise, since its page shows only
    // afterwards.
    if (GetParam() == Ending::Carved) {
        Carving().speed = 0;
        Carving().SetPosAndRot(Carving().OutlineLength());
        PointerHeld(true);
        Step();
        Release();
        Simulate(SugarController::kRiseSec + 0.1);
        ASSERT_TRUE(Complete());
    } else {
        PointerHeld(true);
        // 6 s leaves room over the roughly 4 s a held press needs to crack the candy.
        ASSERT_TRUE(StepUntil([] { return Failed(); }, 6));
        Release();
    }
    const float progress = Carving().ProgressValue(), allowance = Carving().StaticCountTime();
    const int carved = Carved();
    const std::uint64_t cracks = CracksPlayed();

    for (int press = 0; press < 2; ++press) {
        // In a live play 3 s would use up the allowance and start the warning, so any press still
        // taken would show in the allowance or the shake.
        Hold(3);
        Release();
    }
    EXPECT_EQ(Carving().ProgressValue(), progress);
    EXPECT_EQ(Carving().StaticCountTime(), allowance);
    EXPECT_EQ(Carved(), carved);
    EXPECT_EQ(CracksPlayed(), cracks);
    EXPECT_EQ(ShakeSpeed(), SugarController::kShakeStill);
    // Each ending keeps its own page, and the other one must not appear beside it.
    EXPECT_EQ(Complete(), GetParam() == Ending::Carved);
    EXPECT_EQ(Failed(), GetParam() == Ending::Cracked);
}

INSTANTIATE_TEST_SUITE_P(Endings, AfterTheEndTest, ::testing::Values(Ending::Carved, Ending::Cracked),
                         [](const auto& info) { return info.param == Ending::Carved ? "Carved" : "Cracked"; });

}  // namespace
}  // namespace honeycomb_test
