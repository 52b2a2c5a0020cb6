// ForceMode: how Rigidbody::AddForce turns a vector into a change of velocity.
#pragma once

namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the next step: dv = F / mass * step
    Acceleration,    // metres per second squared, ignores mass: dv = a * step
    Impulse,         // newton-seconds, at once: dv = J / mass
    VelocityChange,  // metres per second, at once, ignores mass: dv = v
};

}  // namespace engine
