/*
 * Polls the player each frame and shows one plate with one of two messages, the "too far" one
 * winning over the hint. A change in the out-of-reach tap count starts a countdown, and the cross
 * shows while it runs during play.
 */
#include "scenes/glass_bridge/BridgeCue.h"

#include "flow/PageShow.h"
#include "levels/glass_bridge/Glass.h"
#include "platform/core/Time.h"

namespace scenes::glass_bridge {

namespace {
constexpr engine::Color kHintPlate{0, 0, 0, 0.6f};
constexpr engine::Color kTooFarPlate{0.82f, 0.08f, 0.12f, 0.9f};
}  // namespace

void BridgeCue::Start() { panel = MainPanel::Find(); }

bool BridgeCue::HintShows() const {
    for (const auto& hint : hints)
        if (hint && hint->activeSelf()) return true;
    return false;
}

void BridgeCue::Update() {
    const bool playing = panel && panel->startGame && player && !player->PlayOver();
    // Comparing counts answers each change once; another such tap during the cue restarts the full
    // 1.5 seconds and moves the cross.
    if (player && player->OutOfReachTaps() != tapsAnswered) {
        tapsAnswered = player->OutOfReachTaps();
        tooFarLeftSec = kTooFarSec;
        if (Glass* pane = player->LastOutOfReach(); pane && crossAt) crossAt->set_position(pane->transform().position());
    } else if (tooFarLeftSec > 0) {
        tooFarLeftSec -= engine::Time::deltaTime();
    }
    const bool tooFar = playing && tooFarLeftSec > 0;
    // The player is dereferenced only after playing has proved it non-null.
    const bool hint = playing && player->IsStartJump() && HintShows();
    if (cross && cross->activeSelf() != tooFar) cross->SetActive(tooFar);
    if (plate && plate->activeSelf() != (tooFar || hint)) plate->SetActive(tooFar || hint);
    if (!tooFar && !hint) return;
    if (text) text->text = tooFar ? kTooFar : kHint;
    if (background) background->color = tooFar ? kTooFarPlate : kHintPlate;
}

}  // namespace scenes::glass_bridge
