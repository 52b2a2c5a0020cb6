#include "autoplay/TugOfWarBot.h"

#include <algorithm>

#include "autoplay/MainPanelPages.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace autoplay {

namespace {

/// Taps land here, clear of every control of the panel.
engine::Vector2 TapPoint() {
    return {static_cast<float>(engine::Screen::width()) * 0.4f, static_cast<float>(engine::Screen::height()) * 0.45f};
}

/// How many frames' sinking ahead the bot taps: the press lands on the next frame, which sinks too.
constexpr float kLeadFrames = 2.5f;

}  // namespace

bool TugOfWarBot::Look() {
    engine::GameObject* gauge = ChildAt(engine::GameObject::Find("Canvas"), "Gauge");
    if (!gauge || !pages_.Find()) return false;
    force_ = ChildAt(gauge, "Force");
    lower_ = ChildAt(gauge, "Lower");
    waitFrames_ = kReadingFrames;
    return force_ && lower_;
}

float TugOfWarBot::ScreenY(const engine::Ref<engine::GameObject>& marker) {
    auto* rect = marker ? marker->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->ScreenRect().center().y : 0;
}

bool TugOfWarBot::OnPages(engine::ManualInput& input) {
    if (pages_.ResultShowing()) return true;
    engine::GameObject* control = pages_.NextControl();
    if (!control) return false;
    // A moment to read the page, then its control.
    if (waitFrames_-- > 0) return true;
    tap_.PressCentre(input, *control);
    tappedLast_ = true;
    waitFrames_ = kReadingFrames;
    return true;
}

void TugOfWarBot::Frame(engine::ManualInput& input) {
    if (!looked_ && !(looked_ = Look())) return;
    const float force = ScreenY(force_);
    // The band as it was a reaction time ago (as it is, until the bot has watched that long).
    float& slot = lowerSeen_[static_cast<size_t>(framesSeen_++ % kReactionFrames)];
    const float lower = framesSeen_ > kReactionFrames ? slot : ScreenY(lower_);
    slot = ScreenY(lower_);
    // Learn how fast the marker sinks from a frame in which nobody tapped.
    if (lastForceY_ >= 0 && !tappedLast_ && force < lastForceY_) sinkPerFrame_ = lastForceY_ - force;
    lastForceY_ = force;
    tappedLast_ = false;

    if (tap_.Release(input) || OnPages(input)) return;
    if (force - kLeadFrames * sinkPerFrame_ <= lower) {
        tap_.PressAt(input, TapPoint());
        tappedLast_ = true;
    }
}

}  // namespace autoplay
