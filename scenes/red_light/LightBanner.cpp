#include "scenes/red_light/LightBanner.h"

namespace scenes::red_light {

namespace {
constexpr engine::Color kGreenLight{0.10f, 0.62f, 0.28f, 0.90f};
constexpr engine::Color kRedLight{0.82f, 0.08f, 0.12f, 0.90f};
}  // namespace

void LightBanner::Start() { panel = MainPanel::Find(); }

void LightBanner::Update() {
    bool playing = panel && panel->startGame && ghost;
    if (plate && plate->activeSelf() != playing) plate->SetActive(playing);
    if (!playing) return;
    // Safe to run while the song plays and while the head turns back (IsBack): only a doll that
    // has finished turning to watch catches anyone.
    bool singing = ghost->sound && ghost->sound->isPlaying();
    bool green = singing || ghost->IsBack();
    if (background) background->color = green ? kGreenLight : kRedLight;
    if (text) text->text = green ? kGreen : ghost->IsWatch() ? kWatching : kTurning;
}

}  // namespace scenes::red_light
