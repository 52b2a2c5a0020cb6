#include "autoplay/RedLightBot.h"

namespace autoplay {

namespace {

constexpr int kReadingFrames = 12;  // 0.2 s at 60 frames per second
/// Where the thumb rests while running: low in the middle of the screen, clear of any control.
constexpr engine::Vector2 kThumbPx{540, 420};

}  // namespace

bool RedLightBot::Look() {
    engine::GameObject* doll = engine::GameObject::Find("Doll");
    if (!doll) return false;
    engine::Transform* head = doll->transform().Find("Head");
    if (!head) return false;
    head_ = &head->gameObject();
    headAway_ = head->localRotation();
    pauseFrames_ = kReadingFrames;
    song_ = doll->GetComponent<engine::AudioSource>();
    return pages_.Find();
}

bool RedLightBot::HeadTurnedAway() const {
    return head_ && engine::Quaternion::Angle(head_->transform().localRotation(), headAway_) < kAwayToleranceDeg;
}

void RedLightBot::Frame(engine::ManualInput& input) {
    if (!looked_ && !(looked_ = Look())) return;
    if (tap_.Release(input)) {
        pauseFrames_ = kReadingFrames;
        return;
    }
    if (pages_.ResultShowing()) {
        input.state.pointerHeld = false;
        return;
    }
    if (pauseFrames_ > 0) {
        --pauseFrames_;
        return;
    }
    if (engine::GameObject* control = pages_.NextControl()) {
        tap_.PressCentre(input, *control);
        return;
    }

    // Green light: the song plays and the head looks away. Anything else: stand still.
    bool green = song_ && song_->isPlaying() && HeadTurnedAway();
    input.state.pointerPosition = kThumbPx;
    input.state.pointerHeld = green;
}

}  // namespace autoplay
