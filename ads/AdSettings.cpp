#include "ads/AdSettings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <functional>
#include <sstream>
#include <string_view>

#include "ads/TomlDepth.h"
#include "platform/core/MessageText.h"
#include "platform/core/ProcessReset.h"

namespace {

/// Characters of the TOML parser's description of a syntax error that a message shows.
constexpr size_t kSyntaxDescriptionLimit = 200;

/// Unit identifiers of the simulated network read "sim-<format>-<number>": "sim-rewarded-1".
bool IsUnitIdOf(std::string_view format, std::string_view text) {
    std::string prefix = "sim-" + std::string(format) + "-";
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// A value as the file wrote it, for messages: true, 2.5, 'test'.
std::string Written(const toml::node& value) {
    std::ostringstream text;
    value.visit([&](const auto& v) { text << v; });
    return engine::ShownInMessage(text.str());
}

/// One key of the [ads] table: reads its value into the settings, or returns what is wrong with it.
struct Key {
    std::string_view name;
    std::function<std::string(const toml::node& value, AdSettings& settings)> read;
};

std::string UnitId(std::string_view format, const toml::node& value, std::string& out) {
    const std::string* text = value.is_string() ? &value.as_string()->get() : nullptr;
    if (!text || !IsUnitIdOf(format, *text))
        return "expected an ad unit id of the form \"sim-" + std::string(format) + "-<number>\", got " + Written(value);
    out = *text;
    return {};
}

std::string Bool(const toml::node& value, bool& out) {
    if (!value.is_boolean()) return "expected true or false, got " + Written(value);
    out = value.as_boolean()->get();
    return {};
}

std::string Seconds(const toml::node& value, double longest, float& out) {
    std::optional<double> seconds = value.value_exact<double>();
    if (!seconds && value.is_integer()) seconds = static_cast<double>(value.as_integer()->get());
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > longest)
        return fmt::format("expected a number of seconds from 0 to {}, got {}", longest, Written(value));
    out = static_cast<float>(*seconds);
    return {};
}

const Key kKeys[] = {
    {"interstitial_unit_id", [](auto& v, AdSettings& s) { return UnitId("interstitial", v, s.interstitialUnitId); }},
    {"rewarded_unit_id", [](auto& v, AdSettings& s) { return UnitId("rewarded", v, s.rewardedUnitId); }},
    {"fill", [](auto& v, AdSettings& s) { return Bool(v, s.policy.fill); }},
    {"fail_to_show", [](auto& v, AdSettings& s) { return Bool(v, s.policy.failToShow); }},
    {"reward", [](auto& v, AdSettings& s) { return Bool(v, s.policy.reward); }},
    {"reward_at_sec",
     [](auto& v, AdSettings& s) {
         float seconds = 0;
         std::string error = Seconds(v, engine::Ads::kLongestShowingSec, seconds);
         if (error.empty()) s.policy.rewardAtSec = seconds;
         return error;
     }},
    {"duration_sec", [](auto& v, AdSettings& s) { return Seconds(v, engine::Ads::kLongestShowingSec, s.policy.durationSec); }},
    {"latency_sec", [](auto& v, AdSettings& s) { return Seconds(v, engine::Ads::kLongestLatencySec, s.policy.latencySec); }},
};

std::string KnownKeys() {
    std::string names;
    for (const Key& key : kKeys) names += (names.empty() ? "ads." : ", ads.") + std::string(key.name);
    return names;
}

/// "FILE:LINE: message" for something at `where`.
std::string ErrorAt(const std::string& sourceName, const toml::source_region& where, const std::string& message) {
    return sourceName + ":" + std::to_string(where.begin.line) + ": " + message;
}

/// The settings of a parsed file, or nothing and `error` set.
std::optional<AdSettings> FromTable(const toml::table& file, const std::string& sourceName, std::string& error) {
    AdSettings settings;
    for (auto&& [name, value] : file) {
        if (name.str() != "ads") {
            error = ErrorAt(sourceName, name.source(),
                            "unknown key '" + engine::ShownInMessage(name.str()) + "' (known keys: " + KnownKeys() + ")");
            return std::nullopt;
        }
        if (!value.is_table()) {
            error = ErrorAt(sourceName, value.source(), "ads: expected the [ads] table, got " + Written(value));
            return std::nullopt;
        }
    }
    const toml::table* ads = file["ads"].as_table();
    if (!ads) return settings;
    for (auto&& [name, value] : *ads) {
        const std::string fullName = "ads." + std::string(name.str());
        const Key* key = nullptr;
        for (const Key& k : kKeys)
            if (k.name == name.str()) key = &k;
        if (!key) {
            error = ErrorAt(sourceName, name.source(), "unknown key '" + engine::ShownInMessage(fullName) + "' (known keys: " + KnownKeys() + ")");
            return std::nullopt;
        }
        if (std::string problem = key->read(value, settings); !problem.empty()) {
            error = ErrorAt(sourceName, value.source(), fullName + ": " + problem);
            return std::nullopt;
        }
    }
    return settings;
}

AdSettings& Installed() {
    static AdSettings settings;
    static const bool resets = (engine::AddProcessResetHook([] { Installed() = AdSettings{}; }), true);
    (void)resets;
    return settings;
}

}  // namespace

std::optional<AdSettings> AdSettings::Load(const std::string& path, std::string& error) {
    const std::string shownPath = engine::ShownInMessage(path);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = shownPath + ": cannot read the file: " + std::strerror(errno);
        return std::nullopt;
    }
    // At most one byte past the limit: enough to tell a file too large, whatever stream it is.
    std::string text;
    char buffer[4096];
    for (size_t n; text.size() <= kLargestFileBytes &&
                   (n = std::fread(buffer, 1, std::min(sizeof buffer, kLargestFileBytes + 1 - text.size()), file.get())) > 0;)
        text.append(buffer, n);
    if (std::ferror(file.get())) {  // a folder fails here
        error = shownPath + ": cannot read the file: " + std::strerror(errno);
        return std::nullopt;
    }
    if (text.size() > kLargestFileBytes) {
        error = fmt::format("{}: larger than {} MB; a settings file is a few lines", shownPath, kLargestFileBytes >> 20);
        return std::nullopt;
    }
    return Parse(text, path, error);
}

std::optional<AdSettings> AdSettings::Parse(std::string_view text, const std::string& sourceName, std::string& error) {
    const std::string shownName = engine::ShownInMessage(sourceName);
    // The parser recurses once for each level of nesting (and so does freeing what it built).
    if (int line = toml_depth::LineNestedDeeperThan(text, kDeepestNesting); line > 0) {
        error = fmt::format("{}:{}: tables and values nested more than {} deep (the settings are the [ads] table and its keys)",
                            shownName, line, kDeepestNesting);
        return std::nullopt;
    }
    toml::table file;
    try {
        file = toml::parse(text, std::string_view(sourceName));
    } catch (const toml::parse_error& syntax) {
        const toml::source_position& at = syntax.source().begin;
        error = shownName + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                // The parser's description may quote the file's own bytes: shown printable, and longer
                // than a token, since it is a sentence of its own.
                engine::ShownInMessage(syntax.description(), kSyntaxDescriptionLimit);
        // What an unquoted unit id of an older file gets: say what TOML wants.
        if (syntax.description().find("could not determine value type") != std::string_view::npos)
            error += " (text values are written in quotes)";
        return std::nullopt;
    }
    return FromTable(file, shownName, error);
}

const AdSettings& AdSettings::Current() { return Installed(); }

void AdSettings::Install(AdSettings settings) { Installed() = std::move(settings); }
