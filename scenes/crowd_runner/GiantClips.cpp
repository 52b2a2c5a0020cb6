#include "scenes/crowd_runner/GiantClips.h"

#include "scenes/HumanClips.h"
#include "scenes/crowd_runner/CrowdRunnerAnimators.h"

namespace scenes::crowd_runner {

namespace {

using J = HumanJoint;
using engine::PoseClip;
using engine::Vector3;

/// Fists up before the face, knees soft; `bob` lowers it, `back` leans it away.
void KeyGuard(PoseClip& clip, float time, float bob, float backDeg = 0) {
    KeyFrame(clip, time,
             {{J::UpperArmLeft, {-55, 0, 10}}, {J::UpperArmRight, {-55, 0, -10}}, {J::ForearmLeft, {-115, 0, 0}},
              {J::ForearmRight, {-115, 0, 0}}, {J::Torso, {10 - backDeg, 0, 0}}, {J::Head, {-backDeg, 0, 0}},
              {J::ThighLeft, {-22, 0, -5}}, {J::ShinLeft, {30, 0, 0}}, {J::ThighRight, {10, 0, 5}},
              {J::ShinRight, {30, 0, 0}}},
             {0, -0.06f - bob, -0.01f * backDeg});
}

}  // namespace

std::shared_ptr<const engine::PoseLibrary> GiantClips() {
    static const std::shared_ptr<const engine::PoseLibrary> library = [] {
        auto clips = std::make_shared<engine::PoseLibrary>(kHumanJoints);
        PoseClip& idle = clips->AddClip("Idle", true);
        KeyGuard(idle, 0, 0);
        KeyGuard(idle, 0.5f, 0.05f);

        // Wind up, twisting away, then a straight right that lands at the blow and draws back.
        // Its reach stops short of the other giant's fist at the same moment.
        PoseClip& attack = clips->AddClip("Attack", true);
        KeyGuard(attack, 0, 0);
        KeyFrame(attack, 0.6f * kGiantBlowAt,
                 {{J::UpperArmLeft, {-60, 0, 10}}, {J::ForearmLeft, {-115, 0, 0}}, {J::UpperArmRight, {25, 0, 0}},
                  {J::ForearmRight, {-110, 0, 0}}, {J::Torso, {5, -30, 0}}, {J::ThighLeft, {-22, 0, -5}},
                  {J::ShinLeft, {30, 0, 0}}, {J::ThighRight, {15, 0, 5}}, {J::ShinRight, {35, 0, 0}}},
                 {0, -0.1f, -0.06f});
        KeyFrame(attack, kGiantBlowAt,
                 {{J::UpperArmLeft, {-50, 0, 10}}, {J::ForearmLeft, {-120, 0, 0}}, {J::UpperArmRight, {-88, 0, 8}},
                  {J::ForearmRight, {-4, 0, 0}}, {J::Torso, {14, 28, 0}}, {J::ThighLeft, {-30, 0, -5}},
                  {J::ShinLeft, {20, 0, 0}}, {J::ThighRight, {20, 0, 5}}, {J::ShinRight, {15, 0, 0}}},
                 {0, -0.08f, 0.12f});
        KeyGuard(attack, kGiantBlowAt + 0.25f, 0.02f);

        PoseClip& flinch = clips->AddClip("Flinch", false);
        KeyGuard(flinch, 0, 0);
        KeyGuard(flinch, 0.25f, 0.06f, 28);
        KeyGuard(flinch, 1, 0);

        // The loser: thrown back and down (the contestants' backward fall, slowed by its length).
        PoseClip& dead = clips->AddClip("Dead", false);
        KeyGuard(dead, 0, 0);
        KeyFrame(dead, 0.2f, {{J::Torso, {-25, 0, 0}}, {J::Head, {-30, 0, 0}}, {J::UpperArmLeft, {0, 0, -70}},
                              {J::UpperArmRight, {0, 0, 70}}},
                 {0, 0, -0.1f});
        KeyFrame(dead, 0.5f, {{J::Pelvis, {-90, 0, 0}}, {J::UpperArmLeft, {0, 0, -90}}, {J::UpperArmRight, {0, 0, 90}},
                              {J::ThighLeft, {-20, 0, 0}}, {J::ShinLeft, {30, 0, 0}}, {J::Head, {0, -30, 0}}},
                 {0, -0.84f, -0.3f});

        // The winner: hops and a turn, arms waving over the head.
        PoseClip& dance = clips->AddClip("Dance", true);
        for (int k = 0; k < 4; ++k) {
            const float t = 0.25f * static_cast<float>(k);
            const float flip = k % 2 == 0 ? 1.0f : -1.0f;
            KeyFrame(dance, t,
                     {{J::Pelvis, {0, 90.0f * static_cast<float>(k), 8 * flip}},
                      {J::UpperArmLeft, {0, 0, -150 + 20 * flip}}, {J::UpperArmRight, {0, 0, 150 + 20 * flip}},
                      {J::ForearmLeft, {0, 0, -30}}, {J::ForearmRight, {0, 0, 30}},
                      {J::ThighLeft, {k % 2 == 0 ? -30.0f : 0.0f, 0, 0}}, {J::ShinLeft, {k % 2 == 0 ? 50.0f : 0.0f, 0, 0}}},
                     {0, k % 2 == 0 ? -0.05f : 0.3f, 0});
        }
        return clips;
    }();
    return library;
}

}  // namespace scenes::crowd_runner
