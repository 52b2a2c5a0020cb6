// SharpController: the blade over the enemy's edge, held up until the match is won, then dropped.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace TugOfWar {

class SharpController : public engine::Component {
public:
    engine::Ref<engine::GameObject> mTheSharp;  // the blade, with a Rigidbody whose gravity is off until it drops

    void Start() override;
    /// Switches gravity on for the blade's body: it drops.
    void SharpFall();
};

}  // namespace TugOfWar
