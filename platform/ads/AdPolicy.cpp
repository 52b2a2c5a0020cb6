/*
 * Converts between an AdPolicy and its text form, a comma-separated list of items. ParseAdPolicy
 * copies a base policy and lets each item overwrite one field, passing timed values to
 * ParseSeconds; the first bad item ends the parse with a message and no policy. ParseSeconds turns
 * to IsHuge only when a number does not fit a double. FormatAdPolicy writes the same item syntax
 * back.
 */
#include "platform/ads/AdPolicy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/core/MessageText.h"

namespace engine::Ads {

namespace {

// Quoted in both error messages, so it has to change together with the branches of ParseAdPolicy.
constexpr std::string_view kItems =
    "fill, nofill, failshow, nofailshow, reward, noreward, duration=SEC, reward_at=SEC, latency=SEC";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

/// For a decimal number beyond a double's range (far above 1 or far below it): whether it is huge.
bool IsHuge(std::string_view number) {
    size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        bool negative = digits.starts_with('-');
        // The integer form of from_chars takes no plus sign, so the sign is cut off here and
        // applied afterwards.
        if (negative || digits.starts_with('+')) digits.remove_prefix(1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (ec != std::errc()) return !negative;  // an exponent of 19 digits or more decides alone
        if (negative) exponent = -exponent;
    }
    std::string_view mantissa = number.substr(0, e);
    size_t point = std::min(mantissa.find('.'), mantissa.size());
    size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;  // zero
    // Digits before the point (after leading zeros), or minus the zeros after it. The mantissa is
    // no longer than the text, so its negation cannot overflow where the sum with the exponent can.
    long long magnitude = static_cast<long long>(point) - static_cast<long long>(first);
    // 0.001e-400 has magnitude -3, and -400 > 3 is false, so it is tiny; 1e400 has magnitude 1,
    // and 400 > -1 makes it huge.
    return exponent > -magnitude;
}

}  // namespace

// Writes `out` only on success. The whole text must be the number, so a unit or a space after it
// is refused.
bool ParseSeconds(std::string_view text, double longest, float& out) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike. A tiny positive number counts as 0,
        // while a huge or negative one is refused.
        if (text.starts_with('-') || IsHuge(text)) return false;
        // The isfinite test is for "inf" and "nan", which from_chars accepts as numbers.
        value = 0;
    } else if (ec != std::errc() || !std::isfinite(value)) {
        return false;
    }
    if (value < 0 || value > longest) return false;
    out = static_cast<float>(value);
    return true;
}

// Fields that no item names keep the value from `base`, and a later item overrides an earlier one:
// "fill,nofill" gives no fill.
std::optional<AdPolicy> ParseAdPolicy(std::string_view text, const AdPolicy& base, std::string& error) {
    AdPolicy policy = base;
    if (Trim(text).empty()) {
        error = fmt::format("empty ad policy (expected a comma-separated list of {})", kItems);
        return std::nullopt;
    }
    while (true) {
        size_t comma = text.find(',');
        // Spaces are dropped around an item but not around its equals sign. An empty item, as
        // after a trailing comma, ends up as unknown.
        std::string_view item = Trim(text.substr(0, comma));
        size_t equals = item.find('=');
        std::string_view name = item.substr(0, equals);

        if (equals != std::string_view::npos && (name == "duration" || name == "reward_at" || name == "latency")) {
            std::string_view value = item.substr(equals + 1);
            const double longest = name == "latency" ? kLongestLatencySec : kLongestShowingSec;
            float seconds = 0;
            if (!ParseSeconds(value, longest, seconds)) {
                error = fmt::format("ad policy item '{}': expected a number of seconds from 0 to {}, got '{}'",
                                    ShownInMessage(item), longest, ShownInMessage(value));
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
            error = fmt::format("unknown ad policy item '{}' (expected {})", ShownInMessage(item), kItems);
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
    // Written only when set. No item clears it, so parsing this text over a base that has a reward
    // time keeps that time.
    if (policy.rewardAtSec) text += fmt::format(",reward_at={}", *policy.rewardAtSec);
    text += fmt::format(",duration={},latency={}", policy.durationSec, policy.latencySec);
    return text;
}

}  // namespace engine::Ads
