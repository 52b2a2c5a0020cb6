/*
 * Keeps a copy of the advertisement that the service reports as showing, and draws and hit-tests
 * from that copy. Update refreshes it, so Click and Draw agree on what is on screen until the next
 * Update. The closable flag decides both whether a click can close the advertisement and whether
 * the button or a countdown is drawn.
 */
#include "app/desktop/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/MobileAds.h"

namespace app {

void AdOverlay::Update() { showing_ = engine::Ads::MobileAds::service().showing(); }

// Shared by Click and Draw, so the button's picture and its hit area cannot drift apart. With y
// up, it ends 40 short of the right edge and 50 below the top.
engine::Rect AdOverlay::CloseRect() { return {kReferenceWidth - 300, kReferenceHeight - 170, 260, 120}; }

void AdOverlay::Click(engine::Vector2 point) {
    if (showing_ && closable_ && CloseRect().Contains(point)) engine::Ads::MobileAds::service().CloseShowingAd();
}

void AdOverlay::Draw(UiRenderer& ui) const {
    if (!showing_) return;
    using engine::Color;
    using engine::TextAnchor;
    constexpr float w = kReferenceWidth, h = kReferenceHeight;

    // The paused game stays in sight, dimmed, behind the advertisement's card.
    ui.Fill({0, 0, w, h}, {0, 0, 0, 0.6f});
    ui.Fill({w * 0.06f, h * 0.36f, w * 0.88f, h * 0.32f}, {0.07f, 0.07f, 0.09f, 0.97f});
    bool rewarded = showing_->format == engine::Ads::AdFormat::Rewarded;
    ui.DrawLabel(rewarded ? "Rewarded video" : "Advertisement", 100, {0, h * 0.55f, w, 200}, Color::white(),
                 TextAnchor::MiddleCenter);

    std::string note = "The game is paused";
    // The reward lines appear only when this optional holds a value; otherwise the pause note
    // stays.
    if (const auto& untilReward = showing_->secondsUntilReward) {
        // Rounded up, so 4.2 s left reads as 5 and 0 is not shown while any time remains.
        note = showing_->rewardEarned ? "Reward earned: close to collect it"
                                      : "Reward in " + std::to_string(static_cast<int>(std::ceil(*untilReward))) + " s";
    }
    ui.DrawLabel(note, 60, {0, h * 0.45f, w, 120}, {0.8f, 0.8f, 0.85f, 1}, TextAnchor::MiddleCenter);

    if (!closable_) {
        // Held at zero, so an advertisement on screen longer than its stated duration does not
        // count into negative seconds.
        double left = std::max(0.0, static_cast<double>(showing_->durationSec) - static_cast<double>(showing_->secondsOnScreen));
        ui.DrawLabel("Closes by itself in " + std::to_string(static_cast<int>(std::ceil(left))) + " s",
                     56, {0, h * 0.38f, w, 100}, {0.8f, 0.8f, 0.85f, 1}, TextAnchor::MiddleCenter);
        return;
    }
    engine::Rect close = CloseRect();
    ui.Fill(close, {0.85f, 0.85f, 0.9f, 1});
    ui.DrawLabel("Close", 56, close, Color::black(), TextAnchor::MiddleCenter);
}

}  // namespace app
