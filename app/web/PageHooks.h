// PageHooks: what the page shows of the game on its <body> for the page's scripts and its test
// driver — data-state ("loading" until the first frame is drawn, then "running"), data-scene (the
// build index), data-result ("", "win" or "lose") and, on a test page (?test=1), data-buttons:
// the buttons a finger could press now with their rectangles in CSS pixels of the page (the
// advertisement card's close control while one shows).
#pragma once

#include <string>

#include "app/frontend/AdOverlay.h"
#include "app/render/GameViewport.h"
#include "app/session/GameContent.h"

namespace app {

class PageHooks {
public:
    PageHooks();

    /// After every frame drawn. `view` is the game's view in the canvas's pixels, of which there
    /// are `pixelsPerCss` to a CSS pixel; `ad` is the advertisement card over the game.
    void AfterFrame(int buildIndex, LevelResult result, const AdOverlay& ad, const GameViewport& view,
                    float pixelsPerCss);
    /// The mute button's label follows the sound.
    void ShowMuted(bool muted);

private:
    bool testPage_ = false;
    bool running_ = false;
    int scene_ = -2;
    std::string result_ = "?";
    std::string buttons_;
};

/// The buttons a finger could press now, as the JSON array of data-buttons: {"text", "name", "x",
/// "y", "w", "h"}, the rectangle in CSS pixels from the canvas's top-left corner. They are the
/// ones the monkey picks from; while an advertisement covers the game, only its close control
/// ("Close", named "AdClose"), if it has one.
std::string PressableButtonsJson(const AdOverlay& ad, const GameViewport& view, float pixelsPerCss);

}  // namespace app
