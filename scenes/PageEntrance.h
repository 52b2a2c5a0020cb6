// PageEntrance: a page comes in when it shows: it fades and grows into place over a beat a person
// can see, and its controls take no press until it is fully in, so taps meant for the level (the
// player was tapping when it ended) never land on the page's buttons.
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
    /// How long the page takes to come in; its controls take presses from then on.
    static constexpr float kBeatSec = 0.5f;
    /// The page's size when it starts coming in, as a share of its own.
    static constexpr float kStartScale = 0.92f;

    engine::Ref<engine::CanvasGroup> group;  // on the page: fades it and holds its controls

    /// True once the page is fully in and its controls take presses.
    bool settled() const { return shownSec_ >= kBeatSec; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(float shown);

    float shownSec_ = 0;
};

/// Makes `page` come in whenever it shows (a CanvasGroup and a PageEntrance on it).
PageEntrance* AddPageEntrance(engine::GameObject& page);

}  // namespace scenes
