// FllowCamera: a smoothed follow camera that keeps the offset from its target it had when created.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class FllowCamera : public engine::Component {
private:
    engine::Vector3 offset;  // own position minus the target's, taken when created

public:
    engine::Ref<engine::GameObject> target;  // what is followed

private:
    engine::Vector3 pos;  // the position aimed at on the current step

public:
    float speed = 2;  // follow rate, fraction of the way per second

    void Awake() override;
    void FixedUpdate() override;
};
