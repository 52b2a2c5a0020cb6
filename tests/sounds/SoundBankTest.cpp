// The sound bank's clips as a listener meets them: at a sensible level, centred on silence, starting
// and ending at rest (a loop meets its own start), and the doll's song as long as the runners expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "scenes/red_light/DollSong.h"
#include "sounds/SoundBank.h"
#include "support/HeadlessTest.h"

using testing_support::HeadlessTest;

namespace {

// Besides the three listed names, any name that starts with "Music" counts as a loop: rfind with
// position 0 can match only at the start.
bool Loops(std::string_view name) {
    static const std::set<std::string_view> loops = {"NeedleScrape", "RopeStrain", "MarbleRoll"};
    return loops.count(name) > 0 || name.rfind("Music", 0) == 0;
}

}  // namespace

TEST(SoundBankTest, EveryClipIsReadyToPlayAtASensibleLevelWithoutDcOrClicks) {
    const std::vector<std::string_view> names = sounds::ClipNames();
    ASSERT_GE(names.size(), 20u);
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        std::shared_ptr<engine::AudioClip> clip = sounds::Clip(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        // Comparing shared pointers compares addresses, so the second call must return the same
        // object, not an equal copy.
        EXPECT_EQ(sounds::Clip(name), clip) << "made once, shared";
        const std::vector<float>& s = clip->samples;
        ASSERT_GT(clip->length(), 0.02f);
        EXPECT_LE(clip->length(), 12.0f);
        double sum = 0, maxStep = 0;
        float peak = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            // Checked before the peak is taken, because std::max(peak, NaN) keeps the old peak and
            // would hide the bad sample.
            ASSERT_TRUE(std::isfinite(s[i]));
            peak = std::max(peak, std::abs(s[i]));
            sum += s[i];
            if (i > 0) maxStep = std::max(maxStep, static_cast<double>(std::abs(s[i] - s[i - 1])));
        }
        EXPECT_GE(peak, 0.2f);
        EXPECT_LE(peak, 0.8f) << "headroom for the mix";
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.002) << "no DC";
        if (Loops(name)) {
            // Playback jumps from the last sample to the first. If the largest step inside the
            // clip is 0.05, a jump of up to 0.05 passes.
            EXPECT_LE(std::abs(s.back() - s.front()), maxStep) << "the seam is no bigger than a step inside";
        } else {
            EXPECT_LT(std::abs(s.front()), 1e-3f) << "starts at rest";
            EXPECT_LT(std::abs(s.back()), 1e-3f) << "ends at rest";
        }
    }
}

TEST(SoundBankTest, TheDollsSongLastsWhatTheRunnersTimeTheirRunsAgainst) {
    // The constant and the generated song must change together.
    EXPECT_FLOAT_EQ(scenes::DollSong()->length(), scenes::kDollSongSec);
}

// CountLog comes from HeadlessTest, and GoogleTest does not allow TEST and TEST_F in one suite,
// hence the separate name.
class SoundBankLogTest : public HeadlessTest {};

TEST_F(SoundBankLogTest, AnUnknownNameIsNoSoundAndAnError) {
    EXPECT_EQ(sounds::Clip("Kazoo"), nullptr);
    EXPECT_EQ(CountLog("no sound called \"Kazoo\""), 1);
}
