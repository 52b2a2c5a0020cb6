#include "platform/ads/AdPolicy.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::Ads {

namespace {

constexpr std::string_view kItems =
    "fill, nofill, failshow, nofailshow, reward, noreward, duration=SEC, reward_at=SEC, latency=SEC";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

/// A finite decimal number of seconds, 0 or more ("5", "0.25"), the whole text.
bool ParseSeconds(std::string_view text, float& out) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    if (!std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

}  // namespace

std::optional<AdPolicy> ParseAdPolicy(std::string_view text, const AdPolicy& base, std::string& error) {
    AdPolicy policy = base;
    if (Trim(text).empty()) {
        error = fmt::format("empty ad policy (expected a comma-separated list of {})", kItems);
        return std::nullopt;
    }
    while (true) {
        size_t comma = text.find(',');
        std::string_view item = Trim(text.substr(0, comma));
        size_t equals = item.find('=');
        std::string_view name = item.substr(0, equals);

        if (equals != std::string_view::npos && (name == "duration" || name == "reward_at" || name == "latency")) {
            std::string_view value = item.substr(equals + 1);
            float seconds = 0;
            if (!ParseSeconds(value, seconds)) {
                error = fmt::format("ad policy item '{}': expected a number of seconds, 0 or more, got '{}'", item,
                                    value);
                return std::nullopt;
            }
            if (name == "duration") policy.durationSec = seconds;
            else if (name == "reward_at") policy.rewardAtSec = seconds;
            else policy.latencySec = seconds;
        } else if (item == "fill" || item == "nofill") {
            policy.fill = item == "fill";
        } else if (item == "failshow" || item == "nofailshow") {
            policy.failToShow = item == "failshow";
        } else if (item == "reward" || item == "noreward") {
            policy.reward = item == "reward";
        } else {
            error = fmt::format("unknown ad policy item '{}' (expected {})", item, kItems);
            return std::nullopt;
        }

        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return policy;
}

std::string FormatAdPolicy(const AdPolicy& policy) {
    std::string text = fmt::format("{},{},{}", policy.fill ? "fill" : "nofill",
                                   policy.failToShow ? "failshow" : "nofailshow",
                                   policy.reward ? "reward" : "noreward");
    if (policy.rewardAtSec) text += fmt::format(",reward_at={}", *policy.rewardAtSec);
    text += fmt::format(",duration={},latency={}", policy.durationSec, policy.latencySec);
    return text;
}

}  // namespace engine::Ads
