// LevelTest: a headless fixture on one level of the game's build list, found by its scene name, with
// the taps a player makes on it and a bot to play it.
#pragma once

#include <cstdint>
#include <string_view>

#include "autoplay/Bot.h"
#include "autoplay/PlayToResult.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "scenes/BuildList.h"
#include "support/HeadlessTest.h"

namespace testing_support {

class LevelTest : public HeadlessTest {
protected:
    /// Seeds the engine's generator with `seed` and loads the level named `sceneName`; no frame has run yet.
    void LoadLevel(std::string_view sceneName, std::uint32_t seed) {
        engine::Random::InitState(seed);
        LoadBuildList(scenes::GameBuildList(), scenes::BuildIndexOf(sceneName));
    }

    /// A finger down on the screen where `world` shows, from this frame on.
    void PressDownAt(engine::Vector3 world) {
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        PointerHeld(true, {screen.x, screen.y});
    }
    /// A finger on the screen where `world` shows: down on this frame, up on the next.
    void TapAt(engine::Vector3 world) {
        engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        PointerHeld(true, {screen.x, screen.y});
        Step();
        PointerHeld(false, {screen.x, screen.y});
        Step();
    }

    /// Plays frames with the bot until a result page shows or `seconds` pass.
    void PlayWithBot(autoplay::Bot& bot, double seconds) {
        autoplay::PlayToResult(bot, *input, static_cast<int>(seconds * 60));
    }
};

}  // namespace testing_support
