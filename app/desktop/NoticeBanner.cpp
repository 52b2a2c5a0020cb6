#include "app/desktop/NoticeBanner.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

/// Reference units (1080 x 1920) to pixels of the view, whatever its shape.
float Unit(int viewWidthPx, int viewHeightPx) {
    return std::min(static_cast<float>(viewWidthPx) / 1080.0f, static_cast<float>(viewHeightPx) / 1920.0f);
}

// Under the levels' top row (clock, level title, coins) and their bars and captions.
constexpr float kBandTopFromTop = 420, kBandHeight = 110, kFontSize = 64;

}  // namespace

engine::Rect NoticeBanner::Band(int viewWidthPx, int viewHeightPx) {
    const float w = static_cast<float>(viewWidthPx), h = static_cast<float>(viewHeightPx);
    const float u = Unit(viewWidthPx, viewHeightPx);
    return {w * 0.2f, h - (kBandTopFromTop + kBandHeight) * u, w * 0.6f, kBandHeight * u};
}

OverlayLabel NoticeBanner::Label(const std::string& text, int viewWidthPx, int viewHeightPx) {
    const int px = static_cast<int>(std::lround(kFontSize * Unit(viewWidthPx, viewHeightPx)));
    return {text, px, Band(viewWidthPx, viewHeightPx), engine::Color::white()};
}

void NoticeBanner::Draw(UiRenderer& ui, const std::string& text, int viewWidthPx, int viewHeightPx) {
    ui.painter().Fill(Band(viewWidthPx, viewHeightPx), {0, 0, 0, 0.7f});
    OverlayLabel label = Label(text, viewWidthPx, viewHeightPx);
    ui.DrawLabel(label.text, label.pixelSize, label.box, label.color, engine::TextAnchor::MiddleCenter);
}

}  // namespace app
