// The doll on the real level: idle before the start, then singing, turning to watch, watching and
// turning back, step by step.
#include <algorithm>
#include <set>
#include <string>

#include "tests/red_light/RedLightLevel.h"

namespace red_light_test {
namespace {

using engine::Quaternion;

constexpr float kStepSec = 0.02f;

/// One pass of the cycle, cut out of the recorded steps.
struct Cycle {
    int singFrom, turnFrom, watchFrom, backFrom, nextSongAt;
};

/// Splits the recording into cycles by the phase each step shows.
std::vector<Cycle> Cycles(const std::vector<DollStep>& steps) {
    std::vector<Cycle> out;
    size_t i = 0;
    auto skip = [&](auto&& in) {
        while (i < steps.size() && in(steps[i])) ++i;
        return static_cast<int>(i);
    };
    skip([](const DollStep& s) { return !s.singing; });  // before the start
    while (i < steps.size()) {
        Cycle c{};
        c.singFrom = static_cast<int>(i);
        c.turnFrom = skip([](const DollStep& s) { return s.singing; });
        c.watchFrom = skip([](const DollStep& s) { return !s.singing && !s.isWatch && !s.isBack; });
        c.backFrom = skip([](const DollStep& s) { return s.isWatch; });
        c.nextSongAt = skip([](const DollStep& s) { return s.isBack; });
        if (i >= steps.size()) break;
        out.push_back(c);
    }
    return out;
}

class DollCycleTest : public RedLightLevel {
protected:
    /// Loads the level with `seed`, starts play and records the doll for `seconds`.
    std::vector<Cycle> PlayCycles(std::uint32_t seed, double seconds) {
        Load(seed);
        DollRecorder& recorder = RecordDoll();
        hide = Doll()._head->transform().localRotation();
        StartPlay();
        Simulate(seconds);
        steps = recorder.steps;
        return Cycles(steps);
    }

    std::vector<DollStep> steps;
    Quaternion hide;  // the head at rest, turned away
};


bool Same(Quaternion a, Quaternion b) { return a.eulerAngles() == b.eulerAngles(); }

TEST_F(DollCycleTest, BeforeTheStartTheDollIsIdleAndNothingMoves) {
    Load();
    std::vector<Vector3> before;
    for (auto& object : E().objects()) before.push_back(object->transform().position());
    Quaternion head = Doll()._head->transform().localRotation();

    PointerHeld(true);  // holding the screen on the start page does nothing either
    Simulate(5);

    EXPECT_FALSE(Song().isPlaying());
    EXPECT_FALSE(Doll().IsWatch());
    EXPECT_FALSE(Doll().IsBack());
    EXPECT_TRUE(Same(Doll()._head->transform().localRotation(), head));
    size_t i = 0;
    for (auto& object : E().objects()) {
        if (i >= before.size()) break;
        EXPECT_EQ(object->transform().position(), before[i]) << object->transform().path();
        ++i;
    }
}

TEST_F(DollCycleTest, TheFirstStepAfterTheStartPlaysTheSongAtTheScenePitch) {
    Load();
    DollRecorder& doll = RecordDoll();
    StartPlay();
    ASSERT_FALSE(doll.steps.empty());
    // The start lands between steps: the first step that sees it already sings.
    auto first = std::find_if(doll.steps.begin(), doll.steps.end(), [](const DollStep& s) { return s.singing; });
    ASSERT_NE(first, doll.steps.end());
    EXPECT_FLOAT_EQ(first->pitch, 1.0f);
    EXPECT_NEAR(Song().clip->length(), 5.0f, 1e-3f);
}

TEST_F(DollCycleTest, ThePhasesFollowOneAnotherAsTheDollSingsTurnsWatchesAndTurnsBack) {
    std::vector<Cycle> cycles = PlayCycles(7, 40);
    ASSERT_GE(cycles.size(), 3u);
    const auto& s = steps;
    for (size_t k = 0; k < cycles.size(); ++k) {
        const Cycle& c = cycles[k];
        SCOPED_TRACE("cycle " + std::to_string(k));
        // Singing: the head stays turned away, neither flag is set.
        for (int i = c.singFrom; i < c.turnFrom; ++i) {
            EXPECT_TRUE(Same(s[i].head, hide)) << "step " << i;
            EXPECT_FALSE(s[i].isWatch || s[i].isBack);
        }
        // The song lasts its clip length divided by its pitch.
        EXPECT_NEAR((c.turnFrom - c.singFrom) * kStepSec, 5.0f / s[c.singFrom].pitch, 0.05f);
        // Turning to watch: every step closes a quarter of what remains, until the head reads (0, 180, 180).
        Quaternion watch = Quaternion::Euler(180, 0, 0);
        for (int i = c.turnFrom + 1; i < c.watchFrom; ++i)
            EXPECT_LT(Quaternion::Angle(s[i].head, watch), Quaternion::Angle(s[i - 1].head, watch) + 1e-3f);
        EXPECT_GT(c.watchFrom - c.turnFrom, 40);  // an exponential approach, about 1.2 s at the default speed
        EXPECT_LT(c.watchFrom - c.turnFrom, 70);
        EXPECT_EQ(s[c.watchFrom].head.eulerAngles(), Vector3(0, 180, 180));
        // Watching lasts a draw in [1.5, 3] s, counted only once the turn is complete.
        float watchSec = (c.backFrom - c.watchFrom) * kStepSec;
        EXPECT_GE(watchSec, 1.5f - kStepSec);
        EXPECT_LE(watchSec, 3.0f + kStepSec);
        // Turning back: IsBack from the step the time runs out through the step the head is home.
        for (int i = c.backFrom; i < c.nextSongAt; ++i) EXPECT_FALSE(s[i].isWatch) << "step " << i;
        EXPECT_TRUE(Same(s[c.nextSongAt - 1].head, hide));
        EXPECT_FALSE(Same(s[c.nextSongAt - 2].head, hide));
        // The step after: IsBack is clear and the next song has started.
        EXPECT_FALSE(s[c.nextSongAt].isBack);
        EXPECT_TRUE(s[c.nextSongAt].singing);
        EXPECT_EQ(c.nextSongAt, k + 1 < cycles.size() ? cycles[k + 1].singFrom : c.nextSongAt);
    }
}

TEST_F(DollCycleTest, EachSongPlaysAtThePitchDrawnDuringTheTurnBeforeIt) {
    std::vector<Cycle> cycles = PlayCycles(3, 30);
    ASSERT_GE(cycles.size(), 2u);
    for (size_t k = 1; k < cycles.size(); ++k) {
        // The step that completes the turn still draws: it is the last draw.
        const DollStep& lastTurnStep = steps[cycles[k - 1].watchFrom];
        float pitch = steps[cycles[k].singFrom].pitch;
        EXPECT_EQ(pitch, lastTurnStep.pitch);
        EXPECT_GE(pitch, 1.0f);
        EXPECT_LE(pitch, 1.8f);
    }
}

TEST_F(DollCycleTest, ConsecutiveWatchesLastIndependentlyDrawnTimes) {
    std::vector<Cycle> cycles = PlayCycles(11, 60);
    ASSERT_GE(cycles.size(), 4u);
    std::set<int> lengths;
    for (const Cycle& c : cycles) lengths.insert(c.backFrom - c.watchFrom);
    EXPECT_GE(lengths.size(), 3u);
}

}  // namespace
}  // namespace red_light_test
