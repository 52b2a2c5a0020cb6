// PageHooks: what the page shows of the game on its <body> for the page's scripts and its test
// driver — data-state ("loading" until the first frame is drawn, then "running"), data-scene (the
// build index), data-result ("", "win" or "lose") and, on a test page (?test=1), data-buttons:
// the buttons a finger could press now with their rectangles in CSS pixels of the page.
#pragma once

#include <string>

#include "app/render/GameViewport.h"
#include "app/session/GameContent.h"

namespace app {

class PageHooks {
public:
    PageHooks();

    /// After every frame drawn. `view` is the game's view in the canvas's pixels, of which there
    /// are `pixelsPerCss` to a CSS pixel.
    void AfterFrame(int buildIndex, LevelResult result, const GameViewport& view, float pixelsPerCss);
    /// The mute button's label follows the sound.
    void ShowMuted(bool muted);

private:
    bool testPage_ = false;
    bool running_ = false;
    int scene_ = -2;
    std::string result_ = "?";
    std::string buttons_;
};

/// The buttons a finger could press now (the ones the monkey picks from), as the JSON array of
/// data-buttons: {"text", "name", "x", "y", "w", "h"}, the rectangle in CSS pixels from the
/// canvas's top-left corner.
std::string PressableButtonsJson(const GameViewport& view, float pixelsPerCss);

}  // namespace app
