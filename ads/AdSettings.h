// AdSettings: the game's advertisement settings: the two ad unit identifiers and the simulated
// ad network's policy, with built-in defaults and a settings file that overrides them.
//
// The file is a settings file (platform/core/SettingsFile.h: `key = value` lines, whole-line `#`
// comments). Every key is optional; an unknown key or a bad value is an error naming the file and
// the line. The game ships its settings in settings/sixtrials.ini (copied beside the binary):
//
//   ads.interstitial_unit_id = sim-interstitial-1   # sim-interstitial-<number>
//   ads.rewarded_unit_id     = sim-rewarded-1       # sim-rewarded-<number>
//   ads.fill          = true    # true or false: loads deliver an advertisement
//   ads.fail_to_show  = false   # showing a loaded advertisement fails
//   ads.reward        = true    # rewarded advertisements grant their reward
//   ads.reward_at_sec = 4       # seconds on screen before the reward (absent: at the end)
//   ads.duration_sec  = 5       # seconds on screen before it closes by itself
//   ads.latency_sec   = 0       # wall-clock seconds a load takes (0: the next frame)
//
// (The comments above are for this page: in a file a comment takes a whole line.)
#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdPolicy.h"
#include "platform/core/SettingsFile.h"

struct AdSettings {
    /// The units of our simulated ad network that the shipped settings file names too.
    static constexpr const char* kDefaultInterstitialUnitId = "sim-interstitial-1";
    static constexpr const char* kDefaultRewardedUnitId = "sim-rewarded-1";

    std::string interstitialUnitId = kDefaultInterstitialUnitId;
    std::string rewardedUnitId = kDefaultRewardedUnitId;
    /// What the host hands to engine::Ads::MobileAds::SetPolicy.
    engine::Ads::AdPolicy policy;

    /// The defaults overridden by the file at `path`; nothing, and `error` set, when the file cannot
    /// be read or holds a mistake.
    static std::optional<AdSettings> Load(const std::string& path, std::string& error);
    /// The defaults overridden by the entries of `file`.
    static std::optional<AdSettings> FromFile(const engine::SettingsFile& file, std::string& error);

    /// The settings in force, which the ad manager reads: the defaults until a host installs others.
    /// engine::ResetProcess restores the defaults.
    static const AdSettings& Current();
    static void Install(AdSettings settings);
};
