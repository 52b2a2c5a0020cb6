/*
 * Adds the depth flag on creation; without a Camera it does nothing.
 */
#include "levels/red_light/FixMobileDepth.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void FixMobileDepth::Awake() {
    if (auto* camera = GetComponent<engine::Camera>()) camera->depthTextureMode |= engine::DepthTextureMode::Depth;
}
