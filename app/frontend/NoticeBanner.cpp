#include "app/frontend/NoticeBanner.h"

#include "app/session/ReferenceView.h"

namespace app {

namespace {

// Under the levels' top row (clock, level title, coins) and their bars and captions.
constexpr float kBandTopFromTop = 420, kBandHeight = 110, kFontSize = 64;

}  // namespace

engine::Rect NoticeBanner::Band() {
    constexpr float w = kReferenceWidth, h = kReferenceHeight;
    return {w * 0.2f, h - (kBandTopFromTop + kBandHeight), w * 0.6f, kBandHeight};
}

OverlayLabel NoticeBanner::Label(const std::string& text) { return {text, kFontSize, Band(), engine::Color::white()}; }

void NoticeBanner::Draw(UiRenderer& ui, const std::string& text) {
    ui.Fill(Band(), {0, 0, 0, 0.7f});
    OverlayLabel label = Label(text);
    ui.DrawLabel(label.text, label.pixelSize, label.box, label.color, engine::TextAnchor::MiddleCenter);
}

}  // namespace app
