#include "ads/AdSettings.h"

#include <functional>
#include <string_view>

#include "platform/core/MessageText.h"
#include "platform/core/ProcessReset.h"

namespace {

using engine::SettingsValue::ParseBool;
using engine::Ads::ParseSeconds;

/// Unit identifiers of the simulated network read "sim-<format>-<number>": "sim-rewarded-1".
bool IsUnitIdOf(std::string_view format, std::string_view text) {
    std::string prefix = "sim-" + std::string(format) + "-";
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// One key: reads its value into the settings, or returns what is wrong with it.
struct Key {
    std::string_view name;
    std::function<std::string(std::string_view value, AdSettings& settings)> read;
};

std::string UnitId(std::string_view format, std::string_view value, std::string& out) {
    if (!IsUnitIdOf(format, value))
        return "expected an ad unit id of the form sim-" + std::string(format) + "-<number>, got '" +
               engine::ShownInMessage(value) + "'";
    out = value;
    return {};
}

std::string Bool(std::string_view value, bool& out) {
    return ParseBool(value, out) ? std::string() : "expected true or false, got '" + engine::ShownInMessage(value) + "'";
}

std::string Seconds(std::string_view value, float& out) {
    return ParseSeconds(value, out) ? std::string()
                                    : "expected a number of seconds, 0 or more, got '" + engine::ShownInMessage(value) + "'";
}

const Key kKeys[] = {
    {"ads.interstitial_unit_id", [](auto v, AdSettings& s) { return UnitId("interstitial", v, s.interstitialUnitId); }},
    {"ads.rewarded_unit_id", [](auto v, AdSettings& s) { return UnitId("rewarded", v, s.rewardedUnitId); }},
    {"ads.fill", [](auto v, AdSettings& s) { return Bool(v, s.policy.fill); }},
    {"ads.fail_to_show", [](auto v, AdSettings& s) { return Bool(v, s.policy.failToShow); }},
    {"ads.reward", [](auto v, AdSettings& s) { return Bool(v, s.policy.reward); }},
    {"ads.reward_at_sec",
     [](auto v, AdSettings& s) {
         float seconds = 0;
         std::string error = Seconds(v, seconds);
         if (error.empty()) s.policy.rewardAtSec = seconds;
         return error;
     }},
    {"ads.duration_sec", [](auto v, AdSettings& s) { return Seconds(v, s.policy.durationSec); }},
    {"ads.latency_sec", [](auto v, AdSettings& s) { return Seconds(v, s.policy.latencySec); }},
};

std::string KnownKeys() {
    std::string names;
    for (const Key& key : kKeys) names += (names.empty() ? "" : ", ") + std::string(key.name);
    return names;
}

AdSettings& Installed() {
    static AdSettings settings;
    static const bool resets = (engine::AddProcessResetHook([] { Installed() = AdSettings{}; }), true);
    (void)resets;
    return settings;
}

}  // namespace

std::optional<AdSettings> AdSettings::Load(const std::string& path, std::string& error) {
    auto file = engine::SettingsFile::Load(path, error);
    if (!file) return std::nullopt;
    return FromFile(*file, error);
}

std::optional<AdSettings> AdSettings::FromFile(const engine::SettingsFile& file, std::string& error) {
    AdSettings settings;
    for (const engine::SettingsFile::Entry& entry : file.entries()) {
        const Key* key = nullptr;
        for (const Key& k : kKeys)
            if (k.name == entry.key) key = &k;
        if (!key) {
            error = file.ErrorAt(entry, "unknown key '" + engine::ShownInMessage(entry.key) + "' (known keys: " + KnownKeys() + ")");
            return std::nullopt;
        }
        if (std::string problem = key->read(entry.value, settings); !problem.empty()) {
            error = file.ErrorAt(entry, entry.key + ": " + problem);
            return std::nullopt;
        }
    }
    return settings;
}

const AdSettings& AdSettings::Current() { return Installed(); }

void AdSettings::Install(AdSettings settings) { Installed() = std::move(settings); }
