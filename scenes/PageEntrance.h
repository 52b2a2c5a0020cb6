// PageEntrance: a result page comes in when it shows, so that the player first sees what happened
// and never presses its controls by accident. For a moment it stays clear, then it fades and grows
// into place; its controls take no press until it is fully in, and then only a press that follows a
// pause: a finger that is still tapping away at the level (ten taps a second through a finale) never
// lands on the page's buttons, however long it goes on; a deliberate tap after a rest does.
//
// The beat runs in real time, so a page that shows while the game stands still still comes in.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace scenes {

class PageEntrance : public engine::Component {
public:
    /// How long the page stays clear: the shot, the fall, the crack are the player's to see.
    static constexpr float kHoldSec = 1.0f;
    /// How long it then takes to fade and grow in.
    static constexpr float kFadeSec = 0.4f;
    /// From the moment it shows until its controls may take presses.
    static constexpr float kBeatSec = kHoldSec + kFadeSec;
    /// A press counts only when the finger had been lifted this long before it went down.
    static constexpr float kCalmSec = 0.4f;
    /// The page's size when it starts coming in, as a share of its own.
    static constexpr float kStartScale = 0.92f;

    engine::Ref<engine::CanvasGroup> group;  // on the page: fades it and holds its controls

    /// True once the page is fully in.
    bool settled() const { return shownSec_ >= kBeatSec; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(float shown);
    /// Follows the finger: a press that begins after a rest may click; one in a run of taps may not.
    void WatchPresses(float dtSec);

    float shownSec_ = 0;
    float liftedSec_ = 0;         // how long the finger has been up
    bool pressMayClick_ = false;  // the press now held began after a rest
};

/// Makes `page` come in whenever it shows (a CanvasGroup and a PageEntrance on it).
PageEntrance* AddPageEntrance(engine::GameObject& page);

}  // namespace scenes
