#include "app/desktop/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/ads/MobileAds.h"

namespace app {

namespace {

/// Overlay sizes are given for a 1920-pixel-high view and scaled to the actual one.
float Unit(int viewHeightPx) { return static_cast<float>(viewHeightPx) / 1920.0f; }

int Px(float units, int viewHeightPx) { return static_cast<int>(std::lround(units * Unit(viewHeightPx))); }

}  // namespace

void AdOverlay::Update() { showing_ = engine::Ads::MobileAds::service().showing(); }

engine::Rect AdOverlay::CloseRect(int viewWidthPx, int viewHeightPx) {
    float u = Unit(viewHeightPx);
    return {static_cast<float>(viewWidthPx) - 300 * u, static_cast<float>(viewHeightPx) - 170 * u, 260 * u, 120 * u};
}

void AdOverlay::Click(engine::Vector2 gamePx, int viewWidthPx, int viewHeightPx) {
    if (showing_ && CloseRect(viewWidthPx, viewHeightPx).Contains(gamePx))
        engine::Ads::MobileAds::service().CloseShowingAd();
}

void AdOverlay::Draw(UiRenderer& ui, int viewWidthPx, int viewHeightPx) const {
    if (!showing_) return;
    using engine::Color;
    using engine::TextAnchor;
    const auto w = static_cast<float>(viewWidthPx), h = static_cast<float>(viewHeightPx);
    const float u = Unit(viewHeightPx);
    Painter2D& painter = ui.painter();

    // The paused game stays in sight, dimmed, behind the advertisement's card.
    painter.Fill({0, 0, w, h}, {0, 0, 0, 0.6f});
    painter.Fill({w * 0.06f, h * 0.36f, w * 0.88f, h * 0.32f}, {0.07f, 0.07f, 0.09f, 0.97f});
    bool rewarded = showing_->format == engine::Ads::AdFormat::Rewarded;
    ui.DrawLabel(rewarded ? "Rewarded video" : "Advertisement", Px(100, viewHeightPx), {0, h * 0.55f, w, 200 * u},
                 Color::white(), TextAnchor::MiddleCenter);

    std::string note = "The game is paused";
    if (const auto& untilReward = showing_->secondsUntilReward) {
        note = showing_->rewardEarned ? "Reward earned: close to collect it"
                                      : "Reward in " + std::to_string(static_cast<int>(std::ceil(*untilReward))) + " s";
    }
    ui.DrawLabel(note, Px(60, viewHeightPx), {0, h * 0.45f, w, 120 * u}, {0.8f, 0.8f, 0.85f, 1},
                 TextAnchor::MiddleCenter);

    engine::Rect close = CloseRect(viewWidthPx, viewHeightPx);
    painter.Fill(close, {0.85f, 0.85f, 0.9f, 1});
    ui.DrawLabel("Close", Px(56, viewHeightPx), close, Color::black(), TextAnchor::MiddleCenter);
}

}  // namespace app
