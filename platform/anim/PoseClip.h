// PoseClip: a movement of a jointed figure as keyed joint rotations and root offsets over normalised
// time (0 to 1), sampled with interpolation between keys; a looping clip wraps from its last key to
// its first.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/Pose.h"

namespace engine {

class PoseClip {
public:
    PoseClip(std::string name, bool loop) : name_(std::move(name)), loop_(loop) {}

    /// Keys a joint's rotation (Euler degrees) at a normalised time; keys of one joint in time order.
    PoseClip& Key(int joint, float time, Vector3 eulerDeg);
    /// Keys the root's offset at a normalised time, in time order.
    PoseClip& KeyRoot(float time, Vector3 offset);

    /// The pose at `normalizedTime` (a looping clip repeats past 1, another holds its last pose);
    /// unkeyed joints rest at identity. `out` must have the skeleton's joint count.
    void Sample(float normalizedTime, Pose& out) const;

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }

private:
    template <typename Value>
    struct Key_ {
        float time;
        Value value;
    };
    struct Track {
        int joint;
        std::vector<Key_<Quaternion>> keys;
    };
    /// The keys around `t` and the weight of the later one.
    template <typename Value>
    struct Span {
        const Value* a;
        const Value* b;
        float weight;
    };
    template <typename Value>
    Span<Value> Around(const std::vector<Key_<Value>>& keys, float t) const;

    std::string name_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<Key_<Vector3>> root_;
};

}  // namespace engine
