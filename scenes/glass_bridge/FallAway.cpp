/*
 * Destroys its own object in the first update that finds it under belowY.
 */
#include "scenes/glass_bridge/FallAway.h"

#include "platform/core/GameObject.h"

namespace scenes::glass_bridge {

void FallAway::Update() {
    if (transform().position().y < belowY) engine::Destroy(&gameObject());
}

}  // namespace scenes::glass_bridge
