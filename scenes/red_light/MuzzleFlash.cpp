/*
 * Turns the animator's "Fire" event into light and sound: Fire switches both flashes on and sets a
 * deadline for each, and Update switches each off once its own deadline has passed.
 */
#include "scenes/red_light/MuzzleFlash.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace scenes::red_light {

void MuzzleFlash::Start() {
    if (flash) flash->set_enabled(false);
    // The animator lives on this object, so it never outlives the callback's target.
    if (auto* animator = GetComponent<engine::Animator>()) animator->BindEvent("Fire", [this] { Fire(); });
}

// A shot fired while a flash is still lit moves the deadlines on, so the flash lasts its full time
// from the latest shot.
void MuzzleFlash::Fire() {
    hideAtSec = engine::Time::time() + shownSec;
    hideScreenAtSec = engine::Time::time() + screenShownSec;
    if (flash) flash->set_enabled(true);
    if (screenFlash) screenFlash->SetActive(true);
    if (shot) shot->Play();
}

void MuzzleFlash::Update() {
    float now = engine::Time::time();
    if (flash && flash->enabled() && now >= hideAtSec) flash->set_enabled(false);
    if (screenFlash && screenFlash->activeSelf() && now >= hideScreenAtSec) screenFlash->SetActive(false);
}

}  // namespace scenes::red_light
