// TugOfWarBot: plays the tug-of-war level as a person who watches the gauge: it taps through the
// guide and start controls, then taps anywhere whenever the force marker is about to sink under
// the band's lower marker, so that the marker rides just inside the band. It reads only the force
// marker and the band's lower marker where they are drawn on the screen, and learns from watching
// the force marker how far it sinks in a frame. Like a person, it keeps its own marker's rhythm but
// sees where the band has moved only a reaction time late.
#pragma once

#include <array>

#include "autoplay/Bot.h"
#include "autoplay/PlayerPanelPages.h"
#include "autoplay/Tapper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace autoplay {

class TugOfWarBot : public Bot {
public:
    /// How long a person takes to read a page before pressing its control, in frames (0.3 s).
    static constexpr int kReadingFrames = 18;
    /// How late it sees the band move, in frames (0.15 s).
    static constexpr int kReactionFrames = 9;

    void Frame(engine::ManualInput& input) override;

private:
    /// Finds the gauge's markers and the pages; false while the scene does not show them yet.
    bool Look();
    /// Works through the start page, or waits on a result page; false once play runs.
    bool OnPages(engine::ManualInput& input);
    /// The height on the screen where a marker is drawn, pixels.
    static float ScreenY(const engine::Ref<engine::GameObject>& marker);

    bool looked_ = false;
    PlayerPanelPages pages_;
    engine::Ref<engine::GameObject> force_, lower_;
    Tapper tap_;
    int waitFrames_ = 0;
    float lastForceY_ = -1;  // where the force marker was on the last frame; -1 before the first look
    bool tappedLast_ = false;
    float sinkPerFrame_ = 2;  // pixels the marker sinks in a frame without a tap, as last seen
    std::array<float, kReactionFrames> lowerSeen_{};  // the band's lower marker on the last frames
    int framesSeen_ = 0;
};

}  // namespace autoplay
