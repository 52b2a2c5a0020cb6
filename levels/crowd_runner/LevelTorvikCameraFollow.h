// LevelTorvikCameraFollow: keeps the camera behind the crowd at the offset it had when created,
// following it forward and up but not sideways (x stays on the track's middle), never turning.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class LevelTorvikCameraFollow : public engine::Component {
private:
    engine::Vector3 offset;  // own position minus the target's, taken when created

public:
    engine::Ref<engine::GameObject> target;  // the crowd's anchor

private:
    engine::Vector3 pos;  // the position computed in the last update

public:
    void Awake() override;
    void LateUpdate() override;
};
