/*
 * Passes clicks on to the player's jumper and swaps the whole pane for its shattered child, either
 * when a contestant lands on it or when the timer is lost. Two flags keep these routes apart:
 * _broken bars the time-out shatter, and boom lets that shatter run once.
 */
#include "levels/glass_bridge/Glass.h"

#include "levels/glass_bridge/JumpGlassController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace {

constexpr float kShatterDirectionRange = 100;
constexpr float kShatterStrengthMax = 30;  // newton-seconds

}  // namespace

void Glass::Start() {
    player = JumpGlassController::Find();
}

void Glass::Update() { TimeOver(); }

void Glass::OnPointerClick(engine::PointerEventData& /*event*/) {
    if (player && player->InReach(*this)) OnPointerClick();
}

void Glass::OnPointerClick() {
    // canClick drops to false below, so the same tap arriving both as a pointer event and through
    // the player's own raycast cannot start two jumps.
    if (!player || !player->canClick || player->PlayOver()) return;
    player->SetJump(&transform());
    player->canJump = true;
    player->canClick = false;
}

void Glass::OnClick() {
    if (player) player->SetJump(&transform());
}

void Glass::Break() {
    ShowShattered();
    _broken = true;
}

void Glass::TimeOver() {
    if (!player || !player->timer || !player->timer->isLose || !boom || _broken) return;
    ShowShattered();
    // This route leaves _broken false, so boom alone keeps the next frame from pushing the pieces
    // again.
    boom = false;
    // Every piece flies off on its own, outward in the positive octant.
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>()) {
        float x = engine::Random::Range(0.0f, kShatterDirectionRange);
        float y = engine::Random::Range(0.0f, kShatterDirectionRange);
        float z = engine::Random::Range(0.0f, kShatterDirectionRange);
        // Only the ratio of the draws matters: 60, 80, 0 becomes 0.6, 0.8, 0, and strength alone
        // sets the size of the push.
        engine::Vector3 direction = engine::Vector3{x, y, z}.normalized();
        float strength = engine::Random::Range(0.0f, kShatterStrengthMax);
        body->AddForce(direction * strength, engine::ForceMode::Impulse);
    }
}

void Glass::ShowShattered() {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
    if (auto* mesh = GetComponent<engine::Renderer>()) mesh->set_enabled(false);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->set_enabled(false);
}
