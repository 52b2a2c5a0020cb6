// Ads::AdPolicy: how the simulated ad network behaves: fill, failures, reward and timing.
//
// The policy string (the `--ads` option) is a comma-separated list of items applied in order on
// top of a base policy; later items win:
//
//   fill | nofill            loads deliver an advertisement, or fail with "No fill."
//   failshow | nofailshow    showing a loaded advertisement fails, or works
//   reward | noreward        rewarded advertisements grant their reward, or never do
//   duration=SEC             seconds an advertisement stays on screen before it closes by itself
//   reward_at=SEC            seconds on screen before the reward is granted (default: at the end)
//   latency=SEC              wall-clock seconds a load takes on the worker thread
//
// Every time has its longest (kLongestLatencySec, kLongestShowingSec): a run waits for each.
//
// Examples: "fill,reward,duration=5", "nofill", "failshow", "reward_at=2,duration=30,latency=0.5".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/AdEvent.h"

namespace engine::Ads {

struct AdPolicy {
    bool fill = true;
    bool failToShow = false;
    bool reward = true;
    /// Seconds on screen before a rewarded advertisement grants its reward; empty: when its
    /// duration ends, just before it closes. A time past the duration is never reached by an
    /// advertisement that closes by itself.
    std::optional<float> rewardAtSec;
    /// Seconds on screen (real frame time: game time stands still meanwhile) before the
    /// advertisement closes by itself; hosts that let the player close it ignore this.
    float durationSec = 5;
    /// Wall-clock seconds a load waits on the worker thread. 0 is the deterministic setting: the
    /// outcome arrives at the start of the next frame.
    float latencySec = 0;

    /// What rewarded advertisements grant.
    Reward grantedReward{"coins", 10};
    std::string noFillMessage = "No fill.";
    std::string failToShowMessage = "The ad failed to show.";

    /// When the reward is granted, in seconds on screen.
    float rewardTimeSec() const { return rewardAtSec.value_or(durationSec); }
};

/// The longest a load may take: a headless frame waits for every load in flight, and a minute is
/// already past what networks let a request take before they fail it.
inline constexpr double kLongestLatencySec = 60;
/// The longest an advertisement may stay on screen, and the latest its reward may come: an hour,
/// far past any advertisement, and still a time a run can sit through.
inline constexpr double kLongestShowingSec = 3600;

/// Reads a number of seconds from 0 to `longest`, written as a decimal number of any length ("5",
/// "0.25", "1e3"), the whole text. The policy keeps seconds as floats: a value too small for one
/// reads as 0.
bool ParseSeconds(std::string_view text, double longest, float& out);

/// Applies the items of `text` to `base`. On a malformed string returns nothing and sets `error`
/// to a message naming the offending item.
std::optional<AdPolicy> ParseAdPolicy(std::string_view text, const AdPolicy& base, std::string& error);

/// The policy string that gives `policy` from the default policy (fill, reward and timing items).
std::string FormatAdPolicy(const AdPolicy& policy);

}  // namespace engine::Ads
