// HumanFigure: builds the jointed figure every level's people share (pelvis, torso, head, arms of
// upper arm, forearm and hand, legs of thigh, shin and foot) out of rounded primitives, and the rig
// that poses it after its owner's animator.
#pragma once

#include <array>
#include <memory>

#include "platform/anim/PoseLibrary.h"
#include "platform/anim/PoseRig.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"

namespace scenes {

/// The tracksuit of the contestants (green, with a white patch).
inline constexpr engine::Color kTracksuit{0.10f, 0.52f, 0.42f};

/// The figure's joints, each after its parent, in the order a clip addresses them (HumanSkeleton's order).
enum class HumanJoint {
    Pelvis,
    Torso,
    Head,
    UpperArmLeft,
    ForearmLeft,
    HandLeft,
    UpperArmRight,
    ForearmRight,
    HandRight,
    ThighLeft,
    ShinLeft,
    FootLeft,
    ThighRight,
    ShinRight,
    FootRight,
};
inline constexpr int kHumanJoints = 15;

/// The skeleton of HumanJoint: its names (the joints' object names) and parents.
const engine::Skeleton& HumanSkeleton();

/// What a figure wears.
struct FigureLook {
    engine::Color top = kTracksuit;     // torso and sleeves
    engine::Color bottom = kTracksuit;  // pelvis
    engine::Color legs = kTracksuit;
    engine::Color head{1.00f, 0.84f, 0.70f};
    engine::Color hands{1.00f, 0.84f, 0.70f};
    engine::Color hair{0.08f, 0.06f, 0.05f};
    engine::Color shoes{0.95f, 0.95f, 0.95f};
    bool hasHair = true;
    bool hasPatch = true;  // the white number patch on the back
    bool hasHead = true;   // false for a figure whose head is its own (the doll's)
};

/// The contestants' look in a tracksuit of `suit`.
inline FigureLook InSuit(engine::Color suit) {
    FigureLook look;
    look.top = look.bottom = look.legs = suit;
    return look;
}

/// A built figure: its visual root "Body" and its joints.
struct HumanFigure {
    engine::GameObject* body = nullptr;
    std::array<engine::Transform*, kHumanJoints> joints{};

    engine::Transform* operator[](HumanJoint joint) const { return joints[static_cast<size_t>(joint)]; }
};

/// "Body" under `owner`, feet at its origin, 1.95 units tall, facing +z, standing at rest.
HumanFigure BuildHumanFigure(engine::Transform* owner, const FigureLook& look = {});

/// Binds `rig` to `figure`'s body and joints.
void BindHumanFigure(engine::PoseRig& rig, const HumanFigure& figure);

/// A rig on `owner` posing `figure` with `clips` after the animator on `owner` (if any).
engine::PoseRig* RigHumanFigure(engine::GameObject* owner, const HumanFigure& figure,
                                std::shared_ptr<const engine::PoseLibrary> clips);

}  // namespace scenes
