/*
 * Shows the current advertisement from a snapshot that Update takes from the ad service. Click and
 * Draw work on that snapshot, so Update has to run first in a frame. Layout builds the card as
 * plain rectangles and labels from its arguments alone, and Draw paints them. Closing goes through
 * the service, so the overlay stays visible until the next Update.
 */
#include "app/frontend/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/MobileAds.h"

namespace app {

namespace {

constexpr engine::Color kNoteColor{0.8f, 0.8f, 0.85f, 1};

}  // namespace

void AdOverlay::Update() { showing_ = engine::Ads::MobileAds::service().showing(); }

// With y up, this leaves 40 units to the right edge and 50 to the top.
engine::Rect AdOverlay::CloseRect() { return {kReferenceWidth - 300, kReferenceHeight - 170, 260, 120}; }

void AdOverlay::Click(engine::Vector2 point) {
    if (showing_ && closable_ && CloseRect().Contains(point)) engine::Ads::MobileAds::service().CloseShowingAd();
}

AdOverlay::Card AdOverlay::Layout(const engine::Ads::AdService::ShowingAd& ad, bool closable) {
    constexpr float w = kReferenceWidth, h = kReferenceHeight;
    Card card;
    // The paused game stays in sight, dimmed, behind the advertisement's card.
    card.fills.push_back({{0, 0, w, h}, {0, 0, 0, 0.6f}});
    // Side margins of 6% and a width of 88% centre the panel, which reaches 300 units above and
    // below the middle.
    const engine::Rect panel{w * 0.06f, h * 0.5f - 300, w * 0.88f, 600};
    card.fills.push_back({panel, {0.07f, 0.07f, 0.09f, 0.97f}});
    // The card's lines keep inside it, a margin from its sides.
    const float left = panel.x + 30, width = panel.width - 60;

    bool rewarded = ad.format == engine::Ads::AdFormat::Rewarded;
    card.labels.push_back({rewarded ? "Rewarded video" : "Advertisement", 100,
                           {left, panel.yMax() - 260, width, 200}, engine::Color::white()});
    std::string note = "The game is paused";
    if (const auto& untilReward = ad.secondsUntilReward) {
        // Without a countdown the pause note stays. Rounding up turns 4.2 seconds into "5 s", so 0
        // appears only once the time has run out.
        note = ad.rewardEarned ? "Reward earned: close to collect it"
                               : "Reward in " + std::to_string(static_cast<int>(std::ceil(*untilReward))) + " s";
    }
    // Measured down from the panel's top, the title takes 60 to 260, this note 280 to 420 and the
    // line at the bottom 440 to 560, so they do not overlap.
    card.labels.push_back({note, 56, {left, panel.yMax() - 420, width, 140}, kNoteColor});

    if (!closable) {
        // Held at zero in case the ad has been on screen longer than its duration. With 5 seconds
        // and 3.4 gone, 1.6 remain and the line says 2.
        double remaining = std::max(0.0, static_cast<double>(ad.durationSec) - static_cast<double>(ad.secondsOnScreen));
        card.labels.push_back({"Closes by itself in " + std::to_string(static_cast<int>(std::ceil(remaining))) + " s",
                               52, {left, panel.y + 40, width, 120}, kNoteColor});
        return card;
    }
    // The same rectangle that Click tests, so the button drawn is the area that responds.
    engine::Rect close = CloseRect();
    card.fills.push_back({close, {0.85f, 0.85f, 0.9f, 1}});
    card.labels.push_back({"Close", 56, close, engine::Color::black()});
    return card;
}

void AdOverlay::Draw(UiRenderer& ui) const {
    if (!showing_) return;
    Card card = Layout(*showing_, closable_);
    // Order matters: the dimming goes first, then the panel, then the button, and the text over
    // them all.
    for (const auto& [rect, color] : card.fills) ui.Fill(rect, color);
    for (const OverlayLabel& label : card.labels)
        ui.DrawLabel(label.text, label.pixelSize, label.box, label.color, engine::TextAnchor::MiddleCenter);
}

}  // namespace app
