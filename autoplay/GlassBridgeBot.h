// GlassBridgeBot: plays the glass-bridge level as a person who watches: it taps the start control
// and the tips away, remembers the panes that light up when the safe path flashes and what the
// computer contestants show (the panes they break are gone, the panes they stand on hold), then
// taps the safe pane of each row in turn whenever its contestant stands, and at the end taps the
// finishing platform.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/MainPanelPages.h"
#include "autoplay/Tapper.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace autoplay {

class GlassBridgeBot : public Bot {
public:
    /// How long a person takes to react to what it sees before tapping, in frames (0.2 s).
    static constexpr int kReactionFrames = 12;
    /// A tap that has not started a jump after this many frames is tried again.
    static constexpr int kRetryFrames = 30;

    void Frame(engine::ManualInput& input) override;

private:
    /// What is known of one row: which pane holds, -1 while unknown.
    struct Row {
        std::array<engine::Ref<engine::GameObject>, 2> panes;
        std::array<engine::Ref<engine::Renderer>, 2> meshes;
        std::array<engine::Material, 2> normalLook;
        std::array<engine::Vector3, 2> top;       // the centre of each pane's upper face (panes never move)
        std::array<engine::Vector3, 2> halfSize;  // half each pane's extent
        int safe = -1;
    };

    /// Finds the pages, the contestants and the bridge; false while the scene does not show them yet.
    bool Look();
    /// Learns what the scene shows this frame: flashed panes, broken panes, contestants standing on panes.
    void Watch();
    /// The row the player's contestant stands on, -1 at the start, or -2 when it is nowhere near.
    int RowUnderPlayer() const;
    /// The row (and pane) a contestant's feet stand on; false when over no pane.
    bool PaneUnder(engine::Vector3 feet, int& row, int& pane) const;
    /// A point of the finishing platform that the pointer's ray reaches with nothing in front.
    bool PlatformPoint(engine::Vector2& screen) const;
    static bool Standing(const engine::Ref<engine::Animator>& contestant);

    bool looked_ = false;
    MainPanelPages pages_;
    engine::Ref<engine::GameObject> player_, platform_, startPos_, endPos_;
    engine::Ref<engine::Animator> playerPose_;
    struct Human {
        engine::Ref<engine::GameObject> body;
        engine::Ref<engine::Animator> pose;
        // The pane under the feet as last worked out, kept while the contestant has not moved.
        std::uint64_t seenAtStamp = 0;
        bool overPane = false;
        int row = 0, pane = 0;
    };
    std::vector<Human> humans_;
    std::vector<Row> rows_;
    Tapper tap_;
    int waitFrames_ = 0;     // reading a page, or reacting to the contestant standing
    int tappedFromRow_ = -3; // where the contestant stood at the last tap
    int sinceTap_ = 0;       // frames since that tap
};

}  // namespace autoplay
