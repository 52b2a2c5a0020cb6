// AdSettings: the game's advertisement settings: the two ad unit identifiers and the simulated
// ad network's policy, with built-in defaults and a TOML settings file that overrides them.
//
// Every key of the file's [ads] table is optional; an unknown key, a value of the wrong type or
// out of range is an error naming the file and the line, as is a TOML syntax error (with its column).
// The game ships its settings in settings/sixtrials.toml (beside the binary in the build, under
// share/sixtrials when installed):
//
//   [ads]
//   interstitial_unit_id = "sim-interstitial-1"   # sim-interstitial-<number>
//   rewarded_unit_id     = "sim-rewarded-1"       # sim-rewarded-<number>
//   fill          = true    # loads deliver an advertisement
//   fail_to_show  = false   # showing a loaded advertisement fails
//   reward        = true    # rewarded advertisements grant their reward
//   reward_at_sec = 4       # seconds on screen before the reward (absent: at the end)
//   duration_sec  = 5       # seconds on screen before it closes by itself
//   latency_sec   = 0       # wall-clock seconds a load takes (0: the next frame)
//
// Seconds go from 0 to engine::Ads::kLongestShowingSec (an hour), latency to kLongestLatencySec (a
// minute). A file nested deeper than kDeepestNesting is refused before the TOML parser reads it.
//
// Dotted keys (`ads.fill = true`) are the same keys in TOML, so older files of `key = value` lines
// still read where their values are valid TOML (unit ids need their quotes).
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/ads/AdPolicy.h"
#include <string_view>

struct AdSettings {
    /// The units of our simulated ad network that the shipped settings file names too.
    static constexpr const char* kDefaultInterstitialUnitId = "sim-interstitial-1";
    static constexpr const char* kDefaultRewardedUnitId = "sim-rewarded-1";

    std::string interstitialUnitId = kDefaultInterstitialUnitId;
    std::string rewardedUnitId = kDefaultRewardedUnitId;
    /// What the host hands to engine::Ads::MobileAds::SetPolicy.
    engine::Ads::AdPolicy policy;

    /// The longest settings file read: far past any real one (the shipped file is under 1 KB).
    static constexpr size_t kLargestFileBytes = 1024 * 1024;
    /// The deepest nesting a settings file may have, far past the two levels it uses.
    static constexpr int kDeepestNesting = 100;

    /// The defaults overridden by the file at `path`; nothing, and `error` set ("FILE:LINE: what is
    /// wrong"), when the file cannot be read, is larger than kLargestFileBytes or holds a mistake.
    /// FILE is shown as every quoted token is (engine::ShownInMessage).
    static std::optional<AdSettings> Load(const std::string& path, std::string& error);
    /// The same for TOML text that came from `sourceName` (the name used in messages).
    static std::optional<AdSettings> Parse(std::string_view text, const std::string& sourceName, std::string& error);

    /// The settings in force, which the ad manager reads: the defaults until a host installs others.
    /// engine::ResetProcess restores the defaults.
    static const AdSettings& Current();
    static void Install(AdSettings settings);
};
