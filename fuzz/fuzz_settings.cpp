// Fuzz target: the settings file, through AdSettings::Load as the game reads it. Any file gives
// settings whose policy writes and reads back, or a short, printable message naming the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "ads/AdSettings.h"
#include "fuzz/FuzzCheck.h"
#include "platform/ads/AdPolicy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/sixtrials-fuzz-settings-" + std::to_string(::getpid()) + ".ini";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    fuzz::Check(file != nullptr, "cannot write the scratch settings file");
    fuzz::Check(std::fwrite(data, 1, size, file) == size && std::fclose(file) == 0, "cannot write the scratch settings file");

    std::string error;
    auto settings = AdSettings::Load(path, error);
    if (!settings) {
        fuzz::Check(std::string_view(error).starts_with(path), "an error that does not name the file");
        fuzz::CheckMessage(error);
        return 0;
    }
    std::string written = engine::Ads::FormatAdPolicy(settings->policy);
    fuzz::Check(engine::Ads::ParseAdPolicy(written, engine::Ads::AdPolicy{}, error).has_value(),
                "a policy from the file that does not write and read back");
    return 0;
}
