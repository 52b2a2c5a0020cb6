// RedLightBot: plays the red-light level as a person would: taps the start control and the tips
// away, then holds the screen only while the doll sings with its head turned away.
#pragma once

#include "autoplay/Bot.h"
#include "autoplay/MainPanelPages.h"
#include "autoplay/Tapper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"

namespace autoplay {

class RedLightBot : public Bot {
public:
    /// How far the head may be from where it rested at the start and still count as turned away, degrees.
    static constexpr float kAwayToleranceDeg = 1;

    void Frame(engine::ManualInput& input) override;

private:
    /// Finds the doll's head and song and the pages; false while the scene does not show them yet.
    bool Look();
    bool HeadTurnedAway() const;

    bool looked_ = false;
    engine::Ref<engine::GameObject> head_;
    engine::Ref<engine::AudioSource> song_;
    engine::Quaternion headAway_;  // the head as first seen, before the doll ever turned
    MainPanelPages pages_;
    Tapper tap_;
    int pauseFrames_ = 0;    // a person takes a moment to read a page before tapping
};

}  // namespace autoplay
