/*
 * Measures the offset once on Awake, then closes part of the gap on each physics step.
 */
#include "levels/red_light/FllowCamera.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

void FllowCamera::Awake() {
    if (target) offset = transform().position() - target->transform().position();
}

void FllowCamera::FixedUpdate() {
    if (!target) return;
    pos = target->transform().position() + offset;
    // At speed 2 and a 0.02 s step this is 0.04.
    float fraction = engine::Mathf::Clamp01(speed * engine::Time::deltaTime());
    transform().set_position(engine::Vector3::Lerp(transform().position(), pos, fraction));
}
