#include "sounds/SoundBank.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "sounds/Recipes.h"

namespace sounds {

namespace {

/// How a clip is made and finished: its loudest sample, and whether it loops (no faded edges).
struct Entry {
    std::string_view name;
    synth::Buffer (*make)();
    float peak;
    bool loops = false;
};

template <int Style>
synth::Buffer MusicOf() {
    return recipes::Music(Style);
}

// Peaks leave the mixer headroom: a level's loudest moments (a shot, a shatter, a stinger) reach
// 0.7, its constant beds (music, strain, scrape) stay well below.
constexpr Entry kEntries[] = {
    {"Click", recipes::Click, 0.45f},
    {"WinStinger", recipes::WinStinger, 0.6f},
    {"LoseStinger", recipes::LoseStinger, 0.55f},
    {"DollSong", recipes::DollSong, 0.6f},
    {"Gunshot", recipes::Gunshot, 0.75f},
    {"Crack", recipes::Crack, 0.4f},
    {"CandyBreak", recipes::CandyBreak, 0.65f},
    {"NeedleScrape", recipes::NeedleScrape, 0.22f, true},
    {"RopeStrain", recipes::RopeStrain, 0.3f, true},
    {"RopeCreak", recipes::RopeCreak, 0.4f},
    {"TeamCheer", recipes::TeamCheer, 0.5f},
    {"MarbleClack", recipes::MarbleClack, 0.5f},
    {"MarbleRoll", recipes::MarbleRoll, 0.3f, true},
    {"HandOpen", recipes::HandOpen, 0.35f},
    {"GlassCrack", recipes::GlassCrack, 0.5f},
    {"GlassShatter", recipes::GlassShatter, 0.7f},
    {"Jump", recipes::Jump, 0.35f},
    {"Land", recipes::Land, 0.5f},
    {"GatePopUp", recipes::GatePopUp, 0.45f},
    {"GatePopDown", recipes::GatePopDown, 0.45f},
    {"CountTick", recipes::CountTick, 0.25f},
    {"Punch", recipes::Punch, 0.55f},
    {"MusicRedLight", MusicOf<0>, 0.3f, true},
    {"MusicHoneycomb", MusicOf<1>, 0.3f, true},
    {"MusicTugOfWar", MusicOf<2>, 0.3f, true},
    {"MusicMarbles", MusicOf<3>, 0.3f, true},
    {"MusicGlassBridge", MusicOf<4>, 0.3f, true},
    {"MusicCrowdRunner", MusicOf<5>, 0.3f, true},
};

std::shared_ptr<engine::AudioClip> Make(const Entry& entry) {
    synth::Buffer samples = entry.make();
    synth::RemoveDc(samples);
    if (!entry.loops) synth::FadeEdges(samples, 0.003);
    synth::Normalise(samples, entry.peak);
    return engine::AudioClip::Create(std::string(entry.name), std::move(samples), synth::kSampleRateHz);
}

}  // namespace

std::shared_ptr<engine::AudioClip> Clip(std::string_view name) {
    // Made once per process: the samples never change, and every load of a level shares them.
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    for (const Entry& entry : kEntries)
        if (entry.name == name) return made[std::string(name)] = Make(entry);
    engine::Debug::LogError(fmt::format("no sound called \"{}\"", name));
    return nullptr;
}

std::vector<std::string_view> ClipNames() {
    std::vector<std::string_view> names;
    for (const Entry& entry : kEntries) names.push_back(entry.name);
    return names;
}

}  // namespace sounds
