// AdOverlay: an advertisement on screen, as the desktop shows it — a card over the dimmed, paused
// game with a close control; a rewarded video counts down to its reward.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/render/UiRenderer.h"
#include "app/session/ReferenceView.h"
#include "platform/ads/AdService.h"
#include "platform/core/Vector3.h"

namespace app {

/// One line of text the desktop draws over the game, in reference pixels (y up).
struct OverlayLabel {
    std::string text;
    float pixelSize;
    engine::Rect box;
    engine::Color color;
};

class AdOverlay {
public:
    /// What the card of one advertisement shows: filled rectangles (in drawing order), then its lines.
    struct Card {
        std::vector<std::pair<engine::Rect, engine::Color>> fills;
        std::vector<OverlayLabel> labels;
    };

    /// Reads which advertisement shows now; call once per frame, before input is routed.
    void Update();
    bool visible() const { return showing_.has_value(); }
    /// Without a close control the page says when the advertisement closes by itself (a recording,
    /// which replays headless where advertisements close so).
    void set_closable(bool closable) { closable_ = closable; }
    /// An advertisement shows with its close control.
    bool closeShown() const { return showing_.has_value() && closable_; }
    /// A release of the pointer over the overlay at `point` (reference view); on the close control,
    /// closes the ad.
    void Click(engine::Vector2 point);
    /// Draws the page over the game view.
    void Draw(UiRenderer& ui) const;

    /// The card of `ad` (reference view, y up).
    static Card Layout(const engine::Ads::AdService::ShowingAd& ad, bool closable);
    /// Where the close control sits (reference view, y up).
    static engine::Rect CloseRect();

private:
    std::optional<engine::Ads::AdService::ShowingAd> showing_;
    bool closable_ = true;
};

}  // namespace app
