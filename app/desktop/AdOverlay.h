// AdOverlay: an advertisement on screen, as the desktop shows it — a card over the dimmed, paused
// game with a close control; a rewarded video counts down to its reward.
#pragma once

#include <optional>

#include "app/render/UiRenderer.h"
#include "platform/ads/AdService.h"
#include "platform/core/Vector3.h"

namespace app {

class AdOverlay {
public:
    /// Reads which advertisement shows now; call once per frame, before input is routed.
    void Update();
    bool visible() const { return showing_.has_value(); }
    /// A release of the pointer over the overlay at `gamePx`; on the close control, closes the ad.
    void Click(engine::Vector2 gamePx, int viewWidthPx, int viewHeightPx);
    /// Draws the page over the game view.
    void Draw(UiRenderer& ui, int viewWidthPx, int viewHeightPx) const;

    /// Where the close control sits in a view of this size (game pixels, y up).
    static engine::Rect CloseRect(int viewWidthPx, int viewHeightPx);

private:
    std::optional<engine::Ads::AdService::ShowingAd> showing_;
};

}  // namespace app
