// PageHooks: what the page shows of the game on its <body> for the page's scripts and its test
// driver — data-state ("loading" until the first frame is drawn, then "running"), data-scene (the
// build index), data-result ("", "win" or "lose"), data-paused ("tap" while the game waits for the
// tap that continues it after the page was hidden, else "") and, on a test page (?test=1), data-run-time
// (the run's time in seconds, whole tenths, which stands still while the game waits) and data-buttons:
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
    void AfterFrame(int buildIndex, LevelResult result, double runTimeSec, const AdOverlay& ad,
                    const GameViewport& view, float pixelsPerCss);
    /// The mute button's label follows the sound.
    void ShowMuted(bool muted);
    void ShowWaitingForTap(bool waiting);

private:
    bool testPage_ = false;
    bool running_ = false;
    int scene_ = -2;
    std::string result_ = "?";
    std::string buttons_;
    long long runTenths_ = -1;
};

/// The buttons a finger could press now, as the JSON array of data-buttons: {"text", "name", "x",
/// "y", "w", "h"}, the rectangle in CSS pixels from the page's top-left corner, where the canvas's is
/// at (`canvasLeft`, `canvasTop`). They are the
/// ones the monkey picks from; while an advertisement covers the game, only its close control
/// ("Close", named "AdClose"), if it has one.
std::string PressableButtonsJson(const AdOverlay& ad, const GameViewport& view, float pixelsPerCss, float canvasLeft,
                                 float canvasTop);

}  // namespace app
