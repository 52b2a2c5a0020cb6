/*
 * Keys the soldiers' two clips from one stance, which varies only by a kick angle and a backward
 * shift. The library is built on the first call, and later calls return the same one.
 */
#include "scenes/red_light/SoldierClips.h"

#include "scenes/HumanClips.h"

namespace scenes::red_light {

namespace {

using J = HumanJoint;

/// The aim: rifle at the right shoulder, the left hand under its barrel, feet apart.
void KeyAim(engine::PoseClip& clip, float time, float kickDeg, float back) {
    // A kick of 14 takes the right upper arm from -80 to -94 degrees and the torso from 4 to -4.4.
    KeyFrame(clip, time,
             {{J::UpperArmRight, {-80 - kickDeg, 0, -8}}, {J::ForearmRight, {-40 - kickDeg, 0, 0}},
              {J::UpperArmLeft, {-75 - kickDeg, 0, 25}}, {J::ForearmLeft, {-20, 0, 0}},
              {J::Torso, {4 - 0.6f * kickDeg, 0, 0}}, {J::Head, {6 - 0.4f * kickDeg, 0, 0}},
              {J::ThighLeft, {-8, 0, -7}}, {J::ThighRight, {8, 0, 7}}, {J::ShinRight, {6, 0, 0}}},
             {0, 0, -back});
}

}  // namespace

std::shared_ptr<const engine::PoseLibrary> SoldierClips() {
    static const std::shared_ptr<const engine::PoseLibrary> library = [] {
        auto clips = std::make_shared<engine::PoseLibrary>(kHumanJoints);
        engine::PoseClip& aim = clips->AddClip("Idle", true);
        KeyAim(aim, 0, 0, 0);
        KeyAim(aim, 0.5f, 1.5f, 0);
        engine::PoseClip& shot = clips->AddClip("Shoot", false);
        KeyAim(shot, 0, 0, 0);
        KeyAim(shot, 0.08f, 14, 0.07f);
        // Back to the aim by kShootSec, so the shot ends in the pose Idle starts from.
        KeyAim(shot, 0.5f, 0, 0);
        return clips;
    }();
    return library;
}

}  // namespace scenes::red_light
