// Fuzz target: the settings file, through AdSettings::Load as the game reads it, under any file
// name. Any file gives settings whose policy writes and reads back, or a short, printable message
// naming the file as messages show it.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "ads/AdSettings.h"
#include "fuzz/FuzzCheck.h"
#include "platform/ads/AdPolicy.h"
#include "platform/core/MessageText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        std::string path = "/tmp/sixtrials-fuzz-settings-" + std::to_string(::getpid());
        std::filesystem::create_directories(path);
        return path;
    }();
    auto [name, text] = fuzz::SplitName(std::string_view(reinterpret_cast<const char*>(data), size), "settings.toml");
    // The name as one file of the scratch folder: any bytes but '/', at most what a file name holds.
    std::string fileName(name.substr(0, 200));
    std::replace(fileName.begin(), fileName.end(), '/', '_');
    if (fileName.empty() || fileName == "." || fileName == "..") fileName = "settings.toml";
    const std::string path = folder + "/" + fileName;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    fuzz::Check(file != nullptr, "cannot write the scratch settings file");
    fuzz::Check(std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fclose(file) == 0,
                "cannot write the scratch settings file");

    std::string error;
    auto settings = AdSettings::Load(path, error);
    std::remove(path.c_str());
    if (!settings) {
        fuzz::Check(std::string_view(error).starts_with(engine::ShownInMessage(path) + ":"), "an error that does not name the file");
        fuzz::CheckMessage(error);
        return 0;
    }
    const engine::Ads::AdPolicy& policy = settings->policy;
    fuzz::Check(policy.latencySec >= 0 && policy.latencySec <= engine::Ads::kLongestLatencySec &&
                    policy.durationSec >= 0 && policy.durationSec <= engine::Ads::kLongestShowingSec &&
                    policy.rewardTimeSec() >= 0 && policy.rewardTimeSec() <= engine::Ads::kLongestShowingSec,
                "a time in the settings past what a run can wait");
    std::string written = engine::Ads::FormatAdPolicy(policy);
    fuzz::Check(engine::Ads::ParseAdPolicy(written, engine::Ads::AdPolicy{}, error).has_value(),
                "a policy from the file that does not write and read back");
    return 0;
}
