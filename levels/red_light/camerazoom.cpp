#include "levels/red_light/camerazoom.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kStepPerFrame = 0.25f;  // world units per frame with the wheel turned, not per second
}

void camerazoom::Update() {
    float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    if (wheel > 0) transform().Translate(engine::Vector3::forward() * kStepPerFrame, engine::Space::Self);
    if (wheel < 0) transform().Translate(engine::Vector3::back() * kStepPerFrame, engine::Space::Self);
}
