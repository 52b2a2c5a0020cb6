// HoneycombBot: plays the honeycomb level as a person would: taps the start control, then holds
// the screen to carve, lets go the moment the candy shakes and the screen flashes, and holds again.
#pragma once

#include "autoplay/Bot.h"
#include "autoplay/Tapper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace autoplay {

class HoneycombBot : public Bot {
public:
    /// Frames the finger stays up after a warning before it presses again (0.1 s).
    static constexpr int kLiftFrames = 6;

    void Frame(engine::ManualInput& input) override;

private:
    /// Finds the pages, the warning overlay and the release hint; false while the scene does not show them yet.
    bool Look();
    bool ResultShowing() const;
    /// The screen flashes or asks the player to let go.
    bool Warned() const;

    bool looked_ = false;
    engine::Ref<engine::GameObject> begin_, startButton_, complete_, failed_;
    engine::Ref<engine::Image> warning_, release_;
    Tapper tap_;
    int pauseFrames_ = 0;  // a person takes a moment to read a page before tapping
    int liftFrames_ = 0;   // the finger is up after a warning
};

}  // namespace autoplay
