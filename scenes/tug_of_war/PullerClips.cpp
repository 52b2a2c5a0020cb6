/*
 * Builds the pose library on the first call and hands the same shared, read-only copy to every
 * caller. KeyPull writes both keys of the heave from one set of formulas, and each clip is keyed
 * in full before the next is added. RigPuller finds the clips by the names given here, so the two
 * must agree.
 */
#include "scenes/tug_of_war/PullerClips.h"

#include <string>

#include "scenes/HumanClips.h"

namespace scenes::tug_of_war {

namespace {

using J = HumanJoint;

/// Leaning back on the rope held before the chest, the front foot braced; `heave` 0 to 1.
void KeyPull(engine::PoseClip& clip, float time, float heave) {
    // Going from heave 0 to 1 moves the pelvis from -18 to -28 and the upper arms from -52 to -40,
    // and lowers the figure's offset from -0.06 to -0.12.
    KeyFrame(clip, time,
             {{J::Pelvis, {-18 - 10 * heave, 0, 0}}, {J::Torso, {-10 - 6 * heave, 0, 0}}, {J::Head, {20, 0, 0}},
              {J::UpperArmLeft, {-52 + 12 * heave, 0, 12}}, {J::UpperArmRight, {-52 + 12 * heave, 0, -12}},
              {J::ForearmLeft, {-25, 0, 0}}, {J::ForearmRight, {-25, 0, 0}},
              {J::ThighLeft, {-20 + 8 * heave, 0, 0}}, {J::ShinLeft, {15, 0, 0}}, {J::FootLeft, {10, 0, 0}},
              {J::ThighRight, {35, 0, 0}}, {J::ShinRight, {20 + 10 * heave, 0, 0}}, {J::FootRight, {5, 0, 0}}},
             {0, -0.06f - 0.06f * heave, -0.1f - 0.12f * heave});
}

}  // namespace

std::shared_ptr<const engine::PoseLibrary> PullerClips() {
    static const std::shared_ptr<const engine::PoseLibrary> library = [] {
        auto clips = std::make_shared<engine::PoseLibrary>(kHumanJoints);
        engine::PoseClip& pull = clips->AddClip("Pull", true);
        KeyPull(pull, 0, 0);
        KeyPull(pull, 0.5f, 1);
        engine::PoseClip& fall = clips->AddClip("Fall", true);
        for (int k = 0; k < 2; ++k) {
            // Swaps the sides between the two keys: the upper arms are at -100 left and -180 right
            // in the first, -180 and -100 in the second.
            const float flip = k == 0 ? 1.0f : -1.0f;
            KeyFrame(fall, 0.5f * static_cast<float>(k),
                     {{J::Pelvis, {-45, 0, 15 * flip}}, {J::UpperArmLeft, {-140 + 40 * flip, 0, -40}},
                      {J::UpperArmRight, {-140 - 40 * flip, 0, 40}}, {J::ThighLeft, {-40 * flip, 0, -10}},
                      {J::ThighRight, {40 * flip, 0, 10}}, {J::ShinLeft, {50, 0, 0}}, {J::ShinRight, {50, 0, 0}},
                      {J::Head, {-25, 0, 0}}});
        }
        // On its back where it landed, over the floor its owner sank into.
        for (int k = 0; k < kLyingVariants; ++k) {
            // Gives 20, 92, 164, 236 and 308, a fifth of a turn apart; the 72 suits five variants
            // and has to change with kLyingVariants.
            const float yaw = static_cast<float>(k * 72 + 20);
            engine::PoseClip& down = clips->AddClip("Down" + std::to_string(k), false);
            KeyFrame(down, 0, {{J::Pelvis, {-45, yaw, 0}}}, {0, -0.2f, 0});
            KeyFrame(down, 0.5f,
                     {{J::Pelvis, {-90, yaw, 0}}, {J::UpperArmLeft, {0, 0, -70}}, {J::UpperArmRight, {-20, 0, 100}},
                      {J::ThighRight, {-30, 0, 10}}, {J::ShinRight, {50, 0, 0}}, {J::Head, {0, 30, 0}}},
                     {0, -0.34f, 0});
        }
        return clips;
    }();
    return library;
}

}  // namespace scenes::tug_of_war
