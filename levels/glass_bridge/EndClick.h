// EndClick: the finishing platform of the glass bridge: tapped while the player's contestant stands
// on a pane of the last row, near the landing spot, the contestant jumps onto it and the level is won.
//
// The platform needs a collider for the pointer's ray to find it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class JumpGlassController;

class EndClick : public engine::Component {
public:
    /// The contestant reaches the platform from no farther than this from `endPos`, world units.
    static constexpr float kReach = 3;

    engine::Ref<engine::Transform> endPos;  // the landing spot on the platform

private:
    engine::Ref<JumpGlassController> player;  // the jumper on the object tagged "Player"

public:
    void Start() override;
    void OnPointerClick(engine::PointerEventData& event) override;
};
