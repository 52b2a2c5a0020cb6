// PoseRig: poses a jointed figure after the animator on its object: the clip of the animator's
// current state at the state's normalised time, cross-faded on a change of clip. It only shows the
// state: nothing it moves carries a collider or is read by the game, and it is evaluated only when
// a frame is drawn (PoseSystem::PoseAll), so a headless game does no posing at all.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/PoseFade.h"
#include "platform/anim/PoseLibrary.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

/// What a figure shows now: a clip and the normalised time into it.
struct PoseChoice {
    const PoseClip* clip = nullptr;
    float normalizedTime = 0;
};

class PoseRig : public Component {
public:
    std::shared_ptr<const PoseLibrary> library;
    float fadeSec = 0.2f;
    /// Chooses the clip instead of the library's clip for the animator state (a figure whose look
    /// depends on more than its state). `state` is invalid without an animator.
    std::function<PoseChoice(const AnimatorStateInfo& state)> choose;

    /// Builds the figure (and binds it) the first time it is posed, not before: for many small
    /// figures that a headless game, which never draws, then never builds.
    std::function<void(PoseRig& rig)> buildOnFirstPose;

    /// The figure's root (moved by the clip's root offset, in the root's own units: times its local
    /// scale) and its joints, one per skeleton joint (null for a joint the figure lacks), all at or
    /// below the root; their current local poses are the rest the clips add to.
    void Bind(Transform* root, const std::vector<Transform*>& joints);
    /// The bound root: it and everything below it is posed by this rig, and only when drawn.
    Transform* root() const { return root_.get(); }

    /// Poses the figure as at game time `nowSec`.
    void Evaluate(float nowSec);
    const Pose& shown() const { return fade_.shown(); }
    /// Game time at which the rig was last enabled (its object shown): for a figure that moves on showing.
    float enabledAtSec() const { return enabledAtSec_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Joint {
        Ref<Transform> transform;
        Quaternion rest;
    };
    Ref<Transform> root_;
    Vector3 rootRest_;
    std::vector<Joint> joints_;
    Ref<Animator> animator_;
    bool lookedForAnimator_ = false;
    float enabledAtSec_ = 0;
    PoseFade fade_{0};
};

}  // namespace engine
