/*
 * Each frame turns the position of the doll's song into the width and colour of a bar, and shows
 * that bar only while the panel says play is running.
 */
#include "scenes/red_light/SongBar.h"

#include <algorithm>

#include "flow/PageShow.h"

namespace scenes::red_light {

namespace {
constexpr engine::Color kSinging{0.35f, 0.90f, 0.45f};
constexpr engine::Color kEnding{1.00f, 0.70f, 0.10f};
}  // namespace

void SongBar::Start() { panel = MainPanel::Find(); }

float SongBar::SongLeft() const {
    engine::AudioSource* song = ghost ? ghost->sound.get() : nullptr;
    // Without this the division below would need a clip even when nothing plays.
    if (!song || !song->isPlaying()) return 0;
    return std::clamp(1 - song->time() / song->clip->length(), 0.0f, 1.0f);
}

void SongBar::Update() {
    bool playing = panel && panel->startGame && ghost && !Showing(panel->_win) && !Showing(panel->_lose);
    if (bar && bar->activeSelf() != playing) bar->SetActive(playing);
    if (!playing || !fill) return;
    const float left = SongLeft();
    fill->anchorMax = {left, 1};
    // The song plays at its pitch: what is left of the clip lasts that much less.
    const engine::AudioSource* song = ghost->sound.get();
    // Half of a 6 s clip at pitch 2 leaves 0.5 * 6 / 2 = 1.5 s, still green. A share above 0 also
    // proves that the song exists.
    const float secondsLeft = left > 0 ? left * song->clip->length() / std::max(song->pitch, 0.01f) : 0;
    if (fillImage) fillImage->color = secondsLeft < kLastSecondsSec ? kEnding : kSinging;
}

}  // namespace scenes::red_light
