// HumanClips: the movements of the contestants' figures (idle, six runs, the slow-down, seven
// deaths, jump, fall, win, fight), one library every level's people share, and the key-frame helper
// the levels' own clips are written with.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/anim/PoseLibrary.h"
#include "scenes/HumanFigure.h"

namespace scenes {

/// One joint's turn in a key frame, Euler degrees in its parent's space. Seen from the figure
/// (facing +z): x+ bends a knee back, leans the torso or head forward and swings a thigh or an arm
/// back; z+ moves a limb towards the figure's right (+x).
struct JointTurn {
    HumanJoint joint;
    engine::Vector3 deg;
};

/// Keys every joint of `clip` at `time`: the listed ones as given, the others at rest, and the root
/// at `root` (the figure's offset from where its owner stands).
void KeyFrame(engine::PoseClip& clip, float time, std::initializer_list<JointTurn> turns,
              engine::Vector3 root = engine::Vector3::zero());

/// The shared library: "Idle", "Stand", "Run0".."Run5" and "Run", "Stop", "Dead0".."Dead6", "Jump", "Die", "Win", "Fight".
std::shared_ptr<const engine::PoseLibrary> HumanClips();

}  // namespace scenes
