/*
 * Steps a falling, spinning piece by hand each frame, and hashes a key and a salt into a
 * repeatable fraction.
 */
#include "scenes/TumblingPiece.h"

#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"

namespace scenes {

void TumblingPiece::Update() {
    if (landed_) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    // Velocity changes first, so this frame's move already uses the new speed.
    velocity.y -= gravity * dt;
    engine::Vector3 at = t.position() + velocity * dt;
    if (spinDegPerSec != 0) t.set_rotation(engine::Quaternion::AngleAxis(spinDegPerSec * dt, spinAxis) * t.rotation());
    if (floorY && at.y <= *floorY) {
        at.y = *floorY;
        landed_ = true;
    }
    t.set_position(at);
    if (at.y < removeBelowY) engine::Destroy(&gameObject());
}

float Scatter(unsigned key, unsigned salt) {
    unsigned h = key * 0x9E3779B1u ^ (salt + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // Dropping 8 bits leaves at most 16777215, which a float holds exactly, so the result stays
    // below 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace scenes
