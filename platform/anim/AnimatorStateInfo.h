// AnimatorStateInfo: what an animator reports about the state it is playing on a layer.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The 32-bit FNV-1a hash of a state name or tag; a controller refuses names whose hashes collide.
constexpr std::int32_t AnimatorStringToHash(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char ch : text) {
        h ^= static_cast<unsigned char>(ch);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

struct AnimatorStateInfo {
    std::int32_t shortNameHash = 0;
    std::int32_t tagHash = 0;
    /// Seconds of playback since the state was entered, over its length; the whole part counts
    /// completed loops. It keeps growing past 1 while a non-looping state holds its last pose.
    float normalizedTime = 0;
    /// The state's length in seconds at speed 1.
    float length = 0;
    bool loop = false;
    /// False when the animator has no controller (or no states): then no name or tag matches.
    bool valid = false;

    bool IsName(std::string_view name) const { return valid && AnimatorStringToHash(name) == shortNameHash; }
    bool IsTag(std::string_view tag) const { return valid && AnimatorStringToHash(tag) == tagHash; }
};

}  // namespace engine
