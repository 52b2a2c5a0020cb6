// SceneFade: a scene load comes in through black: the new scene appears from a black veil that
// clears over a quarter second, so that a level never jumps onto the screen. Drawing only: the game
// loads and plays as it would without it.
#pragma once

#include <chrono>

#include "app/render/UiRenderer.h"

namespace app {

class SceneFade {
public:
    static constexpr std::chrono::milliseconds kFade{250};

    /// Listens for the current engine's scene loads.
    void Attach();
    /// Over the frame: the veil, if a scene has just loaded.
    void Draw(UiRenderer& ui) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point loadedAt_ = Clock::now() - kFade;
};

}  // namespace app
