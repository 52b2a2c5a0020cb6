// PoseLibrary: the clips of one kind of figure, found for an animator state by the state's name,
// else by its tag; shared by every figure of that kind.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/PoseClip.h"

namespace engine {

class PoseLibrary {
public:
    explicit PoseLibrary(int jointCount) : jointCount_(jointCount) {}

    /// A new clip named after the state or tag it shows; the first clip added is the fallback.
    PoseClip& AddClip(std::string stateOrTag, bool loop) {
        clips_.emplace_back(std::move(stateOrTag), loop);
        hashes_.push_back(AnimatorStringToHash(clips_.back().name()));
        return clips_.back();
    }
    /// The clip named after the state, else after its tag, else the first; null when there is none.
    const PoseClip* Find(const AnimatorStateInfo& state) const {
        if (clips_.empty()) return nullptr;
        if (state.valid) {
            for (size_t i = 0; i < clips_.size(); ++i)
                if (hashes_[i] == state.shortNameHash) return &clips_[i];
            for (size_t i = 0; i < clips_.size(); ++i)
                if (hashes_[i] == state.tagHash) return &clips_[i];
        }
        return &clips_.front();
    }
    /// The clip of this name, or null.
    const PoseClip* Find(std::string_view name) const {
        for (const PoseClip& clip : clips_)
            if (clip.name() == name) return &clip;
        return nullptr;
    }
    int jointCount() const { return jointCount_; }

private:
    int jointCount_;
    std::deque<PoseClip> clips_;  // a deque, so that the clips handed out stay where they are
    std::deque<std::int32_t> hashes_;
};

}  // namespace engine
