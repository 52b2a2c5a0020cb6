/*
 * Restarts a timer each time the page is enabled and turns the elapsed share of the beat into
 * scale, opacity and readiness for presses.
 */
#include "scenes/PageEntrance.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace scenes {

void PageEntrance::OnEnable() {
    shownSec_ = 0;
    // Applied at once, so the page does not appear at full size before the first Update.
    Show(0);
}

void PageEntrance::Update() {
    if (settled()) return;
    shownSec_ += engine::Time::unscaledDeltaTime();
    Show(std::min(shownSec_ / kBeatSec, 1.0f));
}

void PageEntrance::Show(float shown) {
    // Eased out: quick at first, settling gently into place.
    const float eased = 1 - (1 - shown) * (1 - shown);
    // Halfway through the beat, eased is 0.75 and the scale 0.98.
    const float scale = kStartScale + (1 - kStartScale) * eased;
    transform().set_localScale({scale, scale, 1});
    if (!group) return;
    group->alpha = eased;
    group->interactable = shown >= 1;
}

PageEntrance* AddPageEntrance(engine::GameObject& page) {
    auto* entrance = page.AddComponent<PageEntrance>();
    entrance->group = page.AddComponent<engine::CanvasGroup>();
    return entrance;
}

}  // namespace scenes
