/*
 * Awake records the offset from the target once; LateUpdate reapplies its y and z each frame.
 */
#include "levels/crowd_runner/LevelTorvikCameraFollow.h"

void LevelTorvikCameraFollow::Awake() {
    if (target) offset = transform().position() - target->transform().position();
}

void LevelTorvikCameraFollow::LateUpdate() {
    if (!target) return;
    pos = target->transform().position() + offset;
    transform().set_position({0, pos.y, pos.z});
}
