/*
 * Stores keys per joint and for the root, and samples them by finding the two keys around a time
 * and interpolating between their values. Keys are appended unsorted, and the search relies on
 * their time order.
 */
#include "platform/anim/PoseClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

PoseClip& PoseClip::Key(int joint, float time, Vector3 eulerDeg) {
    auto track = std::find_if(tracks_.begin(), tracks_.end(), [joint](const Track& t) { return t.joint == joint; });
    // insert returns an iterator to the new track, which stays usable even if the vector
    // reallocated.
    if (track == tracks_.end()) track = tracks_.insert(tracks_.end(), Track{joint, {}});
    track->keys.push_back({time, Quaternion::Euler(eulerDeg)});
    return *this;
}

PoseClip& PoseClip::KeyRoot(float time, Vector3 offset) {
    root_.push_back({time, offset});
    return *this;
}

// Needs at least one key. The pointers returned point into `keys`, so they last only while that
// list is unchanged.
template <typename Value>
PoseClip::Span<Value> PoseClip::Around(const std::vector<Key_<Value>>& keys, float t) const {
    const Key_<Value>& first = keys.front();
    const Key_<Value>& last = keys.back();
    if (keys.size() == 1) return {&first.value, &first.value, 0};
    if (t >= first.time && t < last.time) {
        // Ends before the last key because t < last.time; the divisor is positive because b.time >
        // t >= a.time.
        size_t i = 1;
        while (keys[i].time <= t) ++i;
        const Key_<Value>& a = keys[i - 1];
        const Key_<Value>& b = keys[i];
        return {&a.value, &b.value, (t - a.time) / (b.time - a.time)};
    }
    if (!loop_) return t < first.time ? Span<Value>{&first.value, &first.value, 0} : Span<Value>{&last.value, &last.value, 0};
    // Past the last key of a loop: on towards the first key of the next round.
    const float gap = first.time + 1 - last.time;
    // With keys at 0.1 and 0.8 the gap is 0.3, so t = 0.95 gives 0.15 / 0.3 = 0.5.
    const float since = t >= last.time ? t - last.time : t + 1 - last.time;
    return {&last.value, &first.value, gap > 0 ? since / gap : 0};
}

void PoseClip::Sample(float normalizedTime, Pose& out) const {
    // Looping maps 1.25 and -0.75 both to 0.25.
    const float t = loop_ ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    std::fill(out.rotations.begin(), out.rotations.end(), Quaternion::identity());
    for (const Track& track : tracks_) {
        if (track.joint < 0 || static_cast<size_t>(track.joint) >= out.rotations.size()) continue;
        Span<Quaternion> s = Around(track.keys, t);
        out.rotations[static_cast<size_t>(track.joint)] = Quaternion::Slerp(*s.a, *s.b, s.weight);
    }
    if (root_.empty()) {
        out.rootOffset = Vector3::zero();
    } else {
        Span<Vector3> s = Around(root_, t);
        out.rootOffset = Vector3::Lerp(*s.a, *s.b, s.weight);
    }
}

}  // namespace engine
