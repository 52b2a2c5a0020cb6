/*
 * Assembles the level's canvas and hands each live element the objects it watches. The banner and
 * the song bar read the doll, the tag follows the player, and the main panel gets the clock. The
 * plate, the song bar and the shot's veil start hidden and are switched on during play. Only the
 * veil is returned, because the soldiers that show it are built elsewhere.
 */
#include "scenes/red_light/RedLightPanel.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/PlayerTag.h"
#include "scenes/SceneKit.h"
#include "scenes/red_light/LightBanner.h"
#include "scenes/red_light/RedLightScene.h"
#include "scenes/red_light/SongBar.h"

namespace scenes::red_light {

namespace {

/// Under the banner: "SONG" and a bar that empties as the doll sings.
void BuildSongBar(engine::Transform* banner, GhostConrtoller* ghost) {
    // The bar is as wide as the banner's plate, 900, and hangs from the same top centre anchor,
    // 102 units lower.
    constexpr engine::Vector2 kSize{900, 64};
    engine::GameObject* bar = kit::UiElement("Song", banner, {0.5f, 1}, {0, -372}, kSize);
    kit::UiBackdrop(bar, {0, 0, 0, 0.55f});
    kit::UiCaption("Label", &bar->transform(), SongBar::kLabel, 40, engine::Color::white(), {0, 0.5f}, {90, 0},
                   {160, 64});
    engine::GameObject* track = kit::UiElement("Track", &bar->transform(), {0, 0.5f}, {540, 0}, {680, 28});
    kit::UiBackdrop(track, {1, 1, 1, 0.18f});
    engine::GameObject* fill = engine::GameObject::Create("Fill", &track->transform());
    auto* fillRect = fill->AddComponent<engine::RectTransform>();
    // The fill starts at the full size of its track; its rectangle goes to SongBar together with
    // its image.
    fillRect->StretchToParent();
    // The component sits on the banner and not on the bar, so that switching the bar off does not
    // switch off SongBar with it.
    auto* songBar = banner->gameObject().AddComponent<SongBar>();
    songBar->ghost = ghost;
    songBar->bar = bar;
    songBar->fill = fillRect;
    songBar->fillImage = kit::UiBackdrop(fill, engine::Color::white());
    bar->SetActive(false);
}

/// Under the clock, across the screen: what the doll is doing.
void BuildLightBanner(engine::Transform* canvas, GhostConrtoller* ghost) {
    engine::GameObject* banner = engine::GameObject::Create("LightBanner", canvas);
    banner->AddComponent<engine::RectTransform>()->StretchToParent();
    engine::GameObject* plate = kit::UiElement("Plate", &banner->transform(), {0.5f, 1}, {0, -270}, {900, 120});
    auto* background = plate->AddComponent<engine::Image>();
    // The plate must not take touches: the player runs by holding anywhere on the screen, the
    // banner included.
    background->raycastTarget = false;
    engine::Text* text = kit::UiCaption("Text", &plate->transform(), LightBanner::kGreen, 64, engine::Color::white(),
                                        {0.5f, 0.5f}, {0, 0}, {900, 120});
    plate->SetActive(false);
    // LightBanner sits on the plate's parent for the same reason as SongBar: it hides the plate
    // and must keep updating to show it again.
    auto* lights = banner->AddComponent<LightBanner>();
    lights->ghost = ghost;
    lights->plate = plate;
    lights->background = background;
    lights->text = text;
    BuildSongBar(&banner->transform(), ghost);
}

/// A red veil with "BANG!" over the whole screen, for the moment of a shot.
engine::GameObject* BuildShotFlash(engine::Transform* canvas) {
    engine::GameObject* flash = kit::UiCover("ShotFlash", canvas, {0.9f, 0.05f, 0.05f, 0.35f});
    // The veil covers the whole screen, so as a raycast target it would come between the player's
    // finger and the game during each shot.
    flash->GetComponent<engine::Image>()->raycastTarget = false;
    kit::UiCaption("Bang", &flash->transform(), "BANG!", 180, engine::Color::white(), {0.5f, 0.5f}, {0, -640},
                   {900, 260});
    flash->SetActive(false);
    return flash;
}

}  // namespace

RedLightScreen BuildRedLightPanel(GhostConrtoller* ghost, engine::Transform* player) {
    // Static, so that the texts outlive this call for the pages that show them.
    static constexpr MainPanelTexts kTexts{
        "RED LIGHT\nGREEN LIGHT",
        "Reach the red line before the doll catches you moving.",
        "1 / 2\n\nHold anywhere on the screen to run.\nLift your finger to stop.",
        "2 / 2\n\nWhen the song ends, the doll turns around.\nAnyone still moving is eliminated!",
        "You crossed the line in time.",
        "You moved while the doll was watching.",
        "The clock ran out before you crossed the line.",
    };
    engine::Transform* canvas = &BuildCanvas()->transform();
    // The clock comes before the main panel, which takes it as an argument.
    Timer* clock = BuildClock(canvas, kClockSec);
    BuildLightBanner(canvas, ghost);
    BuildPlayerTag(canvas, player);
    engine::GameObject* shotFlash = BuildShotFlash(canvas);
    BuildMainPanel(canvas, kTexts, clock);
    return {shotFlash};
}

}  // namespace scenes::red_light
