// Fuzz target: the --ads policy string. Any text gives a policy within the longest times whose
// written form reads back the same, or a short, printable message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/ads/AdPolicy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Ads = engine::Ads;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto policy = Ads::ParseAdPolicy(text, Ads::AdPolicy{}, error);
    if (!policy) {
        fuzz::CheckMessage(error);
        return 0;
    }
    fuzz::Check(policy->durationSec >= 0 && policy->latencySec >= 0 && policy->rewardTimeSec() >= 0,
                "negative seconds in a policy");
    fuzz::Check(policy->latencySec <= Ads::kLongestLatencySec && policy->durationSec <= Ads::kLongestShowingSec &&
                    policy->rewardTimeSec() <= Ads::kLongestShowingSec,
                "a time in a policy past what a run can wait");
    std::string written = Ads::FormatAdPolicy(*policy);
    auto again = Ads::ParseAdPolicy(written, Ads::AdPolicy{}, error);
    fuzz::Check(again.has_value(), "a written policy that does not read back");
    fuzz::Check(Ads::FormatAdPolicy(*again) == written, "a written policy that reads back different");
    return 0;
}
