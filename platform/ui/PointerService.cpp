#include "platform/ui/PointerService.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UI.h"

namespace engine {

namespace {

enum class PointerPhase { Down, Up, Click };

/// Calls the phase's hook on the target's active, enabled components. A hook may destroy the
/// target or add components: those added now wait for the next event.
void Deliver(GameObject& target, PointerPhase phase, PointerEventData& data) {
    Ref<GameObject> alive(&target);
    data.pointerPress = &target;
    size_t count = target.components().size();
    for (size_t i = 0; i < count && alive && !target.destroyPending(); ++i) {
        Component* c = target.components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        switch (phase) {
            case PointerPhase::Down: c->OnPointerDown(data); break;
            case PointerPhase::Up: c->OnPointerUp(data); break;
            case PointerPhase::Click: c->OnPointerClick(data); break;
        }
    }
}

bool IsInteractableButton(const GameObject& target) {
    const Button* button = target.GetComponent<Button>();
    return button && button->IsInteractable();
}

}  // namespace

PointerService& PointerService::Ensure() { return Engine::Current().GetSystem<PointerService>(); }

void PointerService::BeforeUpdate() {
    const InputFrame& input = Engine::Current().input();
    Vector2 at = input.pointerPosition();
    // A tap between two samples reports both edges in one frame: press, then release.
    if (input.pointerDown()) Press(at);
    if (input.pointerUp()) Release(at);
}

PointerService::Target PointerService::TargetAt(Vector2 screenPx) const {
    Target target;
    if (GameObject* ui = UI::PointerTargetAt(screenPx)) {
        target.object = ui;
        target.onUI = true;
        return target;
    }
    // Only what the view shows can be pressed: a point off the screen would cast a ray past its edge.
    const Camera* camera = Camera::main();
    if (!camera || !Screen::Contains(screenPx)) return target;
    Ray ray = camera->ScreenPointToRay({screenPx.x, screenPx.y, 0});
    // The view ends at the far plane, which is measured along the camera's forward.
    float alongForward = Vector3::Dot(ray.direction, camera->transform().forward());
    if (alongForward <= 0) return target;
    float maxDistance = (camera->farClipPlane - camera->nearClipPlane) / alongForward;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, maxDistance, LayerMask::Everything())) {
        target.object = &hit.collider->gameObject();
        target.worldPosition = hit.point;
    }
    return target;
}

void PointerService::Press(Vector2 screenPx) {
    Target target = TargetAt(screenPx);
    pressed_ = target.object;
    pressedOnUI_ = target.onUI;
    pressPosition_ = screenPx;
    if (!target.object) return;
    pressedInteractableButton_ = IsInteractableButton(*target.object);
    PointerEventData data{screenPx, screenPx, target.object, target.worldPosition};
    Deliver(*target.object, PointerPhase::Down, data);
}

void PointerService::Release(Vector2 screenPx) {
    GameObject* pressed = pressed_.get();
    pressed_ = nullptr;
    if (!pressed) return;
    Ref<GameObject> alive(pressed);
    Target target = TargetAt(screenPx);
    PointerEventData data{screenPx, pressPosition_, pressed, target.worldPosition};
    Deliver(*pressed, PointerPhase::Up, data);
    if (alive && target.object == pressed && target.onUI == pressedOnUI_)
        DeliverClick(*pressed, data, pressedInteractableButton_);
}

void PointerService::Click(GameObject& target, Vector2 screenPx) {
    Ref<GameObject> alive(&target);
    PointerEventData data{screenPx, screenPx, &target, {}};
    const bool armed = IsInteractableButton(target);
    Deliver(target, PointerPhase::Down, data);
    if (alive) Deliver(target, PointerPhase::Up, data);
    if (alive) DeliverClick(target, data, armed);
}

void PointerService::DeliverClick(GameObject& target, PointerEventData& data, bool armed) {
    if (armed && IsInteractableButton(target)) AudioSystem::PlayOneShot(buttonClickSound, buttonClickVolume);
    Deliver(target, PointerPhase::Click, data);
}

}  // namespace engine
