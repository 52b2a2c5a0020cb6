#include "scenes/tug_of_war/BladeWeight.h"

#include "platform/physics/Physics.h"

namespace scenes::tug_of_war {

void BladeWeight::FixedUpdate() {
    // The match drops the blade by turning its gravity on; the rest of its weight comes from here.
    if (!body || !body->useGravity) return;
    body->AddForce(engine::Physics::gravity() * (kGravityTimes - 1), engine::ForceMode::Acceleration);
}

}  // namespace scenes::tug_of_war
