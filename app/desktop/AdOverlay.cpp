#include "app/desktop/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/MobileAds.h"

namespace app {

namespace {

/// Overlay sizes are given for the 1080 x 1920 reference view and scaled to fit the actual one,
/// whatever its shape (a phone's view is taller than 9:16).
float Unit(int viewWidthPx, int viewHeightPx) {
    return std::min(static_cast<float>(viewWidthPx) / 1080.0f, static_cast<float>(viewHeightPx) / 1920.0f);
}

int Px(float units, float unit) { return static_cast<int>(std::lround(units * unit)); }

constexpr engine::Color kNoteColor{0.8f, 0.8f, 0.85f, 1};

}  // namespace

void AdOverlay::Update() { showing_ = engine::Ads::MobileAds::service().showing(); }

engine::Rect AdOverlay::CloseRect(int viewWidthPx, int viewHeightPx) {
    float u = Unit(viewWidthPx, viewHeightPx);
    return {static_cast<float>(viewWidthPx) - 300 * u, static_cast<float>(viewHeightPx) - 170 * u, 260 * u, 120 * u};
}

void AdOverlay::Click(engine::Vector2 gamePx, int viewWidthPx, int viewHeightPx) {
    if (showing_ && closable_ && CloseRect(viewWidthPx, viewHeightPx).Contains(gamePx))
        engine::Ads::MobileAds::service().CloseShowingAd();
}

AdOverlay::Card AdOverlay::Layout(const engine::Ads::AdService::ShowingAd& ad, bool closable, int viewWidthPx,
                                  int viewHeightPx) {
    const auto w = static_cast<float>(viewWidthPx), h = static_cast<float>(viewHeightPx);
    const float u = Unit(viewWidthPx, viewHeightPx);
    Card card;
    // The paused game stays in sight, dimmed, behind the advertisement's card.
    card.fills.push_back({{0, 0, w, h}, {0, 0, 0, 0.6f}});
    const engine::Rect panel{w * 0.06f, h * 0.5f - 300 * u, w * 0.88f, 600 * u};
    card.fills.push_back({panel, {0.07f, 0.07f, 0.09f, 0.97f}});
    // The card's lines keep inside it, a margin from its sides.
    const float left = panel.x + 30 * u, width = panel.width - 60 * u;

    bool rewarded = ad.format == engine::Ads::AdFormat::Rewarded;
    card.labels.push_back({rewarded ? "Rewarded video" : "Advertisement", Px(100, u),
                           {left, panel.yMax() - 260 * u, width, 200 * u}, engine::Color::white()});
    std::string note = "The game is paused";
    if (const auto& untilReward = ad.secondsUntilReward) {
        note = ad.rewardEarned ? "Reward earned: close to collect it"
                               : "Reward in " + std::to_string(static_cast<int>(std::ceil(*untilReward))) + " s";
    }
    card.labels.push_back({note, Px(56, u), {left, panel.yMax() - 420 * u, width, 140 * u}, kNoteColor});

    if (!closable) {
        double remaining = std::max(0.0, static_cast<double>(ad.durationSec) - static_cast<double>(ad.secondsOnScreen));
        card.labels.push_back({"Closes by itself in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s",
                               Px(52, u), {left, panel.y + 40 * u, width, 120 * u}, kNoteColor});
        return card;
    }
    engine::Rect close = CloseRect(viewWidthPx, viewHeightPx);
    card.fills.push_back({close, {0.85f, 0.85f, 0.9f, 1}});
    card.labels.push_back({"Close", Px(56, u), close, engine::Color::black()});
    return card;
}

void AdOverlay::Draw(UiRenderer& ui, int viewWidthPx, int viewHeightPx) const {
    if (!showing_) return;
    Card card = Layout(*showing_, closable_, viewWidthPx, viewHeightPx);
    for (const auto& [rect, color] : card.fills) ui.painter().Fill(rect, color);
    for (const OverlayLabel& label : card.labels)
        ui.DrawLabel(label.text, label.pixelSize, label.box, label.color, engine::TextAnchor::MiddleCenter);
}

}  // namespace app
