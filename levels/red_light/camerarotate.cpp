#include "levels/red_light/camerarotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kTurnDegPerSec = 90;
}

void camerarotate::Update() {
    using engine::Input::GetKey;
    using engine::KeyCode;
    // Each input turns on its own: a key and the mouse together turn twice as fast.
    float turn = 0;
    if (GetKey(KeyCode::A)) turn += 1;
    if (GetKey(KeyCode::D)) turn -= 1;
    float mouseX = engine::Input::GetAxis("Mouse X");
    if (mouseX > 0) turn += 1;
    if (mouseX < 0) turn -= 1;
    // About the world's vertical, so that a camera looking down keeps the horizon level.
    if (turn != 0)
        transform().Rotate(engine::Vector3::up(), turn * kTurnDegPerSec * engine::Time::deltaTime(),
                           engine::Space::World);
}
