// Tips: a hint that points at a pane until the player has chosen a first jump; it hides itself
// for good once the player's contestant, at the start, has a target, or the pane is out of sight.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

class JumpGlassController;

class Tips : public engine::Component {
public:
    engine::Ref<engine::Transform> target;       // the pane pointed at
    engine::Ref<JumpGlassController> player;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Renderer> targetMesh;  // the pane's mesh, looked up once
};
