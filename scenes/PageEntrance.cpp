/*
 * Brings a page in over a clear hold and a fade, and decides when its controls take presses.
 * OnEnable restarts the beat; each Update then follows the finger before calling Show, because
 * Show reads the state WatchPresses leaves.
 */
#include "scenes/PageEntrance.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace scenes {

void PageEntrance::OnEnable() {
    shownSec_ = 0;
    // Whatever the finger did before the page showed, the hold outlasts a rest.
    liftedSec_ = 0;
    pressMayClick_ = false;
    // Applied at once, so a page shown again does not keep its last alpha and scale until the next
    // Update.
    Show(0);
}

void PageEntrance::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    WatchPresses(dt);
    shownSec_ = std::min(shownSec_ + dt, kBeatSec);
    Show(std::clamp((shownSec_ - kHoldSec) / kFadeSec, 0.0f, 1.0f));
}

void PageEntrance::WatchPresses(float dtSec) {
    using engine::Input::GetMouseButton;
    using engine::Input::GetMouseButtonDown;
    if (GetMouseButtonDown(0)) {
        // Judged before liftedSec_ is cleared, as it needs the rest that preceded this press.
        pressMayClick_ = liftedSec_ >= kCalmSec;
        liftedSec_ = 0;
    } else if (!GetMouseButton(0)) {
        liftedSec_ += dtSec;
    }
}

void PageEntrance::Show(float shown) {
    // Eased out: quick at first, settling gently into place.
    const float eased = 1 - (1 - shown) * (1 - shown);
    // At 1.2 s shown is 0.5, eased is 0.75 and the scale is 0.98.
    const float scale = kStartScale + (1 - kStartScale) * eased;
    transform().set_localScale({scale, scale, 1});
    if (!group) return;
    group->alpha = eased;
    const bool held = engine::Input::GetMouseButton(0);
    group->interactable = settled() && (held ? pressMayClick_ : liftedSec_ >= kCalmSec);
}

PageEntrance* AddPageEntrance(engine::GameObject& page) {
    auto* entrance = page.AddComponent<PageEntrance>();
    entrance->group = page.AddComponent<engine::CanvasGroup>();
    return entrance;
}

}  // namespace scenes
