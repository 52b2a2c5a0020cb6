/*
 * Poses a figure by adding a clip's joint rotations and root offset to the rest pose captured at
 * binding. Enabled rigs register with the pose system, whose pass gives them all the same time;
 * each picks a clip, blends it through its fade and writes local transforms.
 */
#include "platform/anim/PoseRig.h"

#include "platform/anim/PoseSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void PoseRig::Bind(Transform* root, const std::vector<Transform*>& joints) {
    root_ = root;
    rootRest_ = root ? root->localPosition() : Vector3::zero();
    joints_.clear();
    // A null joint still takes a slot, so index i keeps matching rotation i of a pose.
    for (Transform* joint : joints) joints_.push_back({joint, joint ? joint->localRotation() : Quaternion::identity()});
    fade_ = PoseFade(static_cast<int>(joints_.size()));
}

void PoseRig::Evaluate(float nowSec) {
    if (buildOnFirstPose) {
        auto build = std::move(buildOnFirstPose);
        // Cleared before the call, so the build runs once even if it evaluates the rig again.
        buildOnFirstPose = nullptr;
        build(*this);
    }
    if (!lookedForAnimator_) {
        animator_ = GetComponent<Animator>();
        lookedForAnimator_ = true;
    }
    const AnimatorStateInfo state = animator_ ? animator_->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
    PoseChoice choice;
    if (choose)
        choice = choose(state);
    else if (library)
        choice = {library->Find(state), state.normalizedTime};
    if (!choice.clip) return;
    const Pose& pose = fade_.Show(*choice.clip, choice.normalizedTime, nowSec, fadeSec);
    for (size_t i = 0; i < joints_.size(); ++i)
        if (Transform* joint = joints_[i].transform.get()) joint->set_localRotation(joints_[i].rest * pose.rotations[i]);
    // Counted from the rest position, so offsets do not pile up: offset 0.5 at scale 2 puts the
    // root 1.0 from rest.
    if (Transform* root = root_.get())
        root->set_localPosition(rootRest_ + Vector3::Scale(pose.rootOffset, root->localScale()));
}

void PoseRig::OnEnable() {
    enabledAtSec_ = Time::time();
    Engine::Current().GetSystem<PoseSystem>().Add(this);
}
void PoseRig::OnDisable() { Engine::Current().GetSystem<PoseSystem>().Remove(this); }

void PoseSystem::PoseAll() {
    const float now = Time::time();
    rigs_.ForEach([now](PoseRig& rig) { rig.Evaluate(now); });
}

}  // namespace engine
