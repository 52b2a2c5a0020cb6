// SongBar: the doll's song running out, for a player without sound: under the light banner a bar
// that is full when a song starts and empties as it plays, at the song's own speed, so that it is
// empty the moment the song ends and the doll starts to turn. In the song's last second it turns
// amber: time to let go. It shows while play runs, not under a result page.
#pragma once

#include "flow/MainPanel.h"
#include "levels/red_light/GhostConrtoller.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes::red_light {

class SongBar : public engine::Component {
public:
    engine::Ref<GhostConrtoller> ghost;
    engine::Ref<engine::GameObject> bar;        // the whole bar, shown while play runs
    engine::Ref<engine::RectTransform> fill;    // spans its track from the left by the song's share left
    engine::Ref<engine::Image> fillImage;

    static constexpr const char* kLabel = "SONG";
    /// Seconds of song left under which the fill turns amber.
    static constexpr float kLastSecondsSec = 1;

    /// The share of the current song still to play: 1 as it starts, 0 once it has ended (and while
    /// no song plays).
    float SongLeft() const;

    void Start() override;
    void Update() override;

private:
    engine::Ref<MainPanel> panel;
};

}  // namespace scenes::red_light
