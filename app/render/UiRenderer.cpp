#include "app/render/UiRenderer.h"

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

using engine::TextAnchor;

TextCache::Align HorizontalAlign(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return TextCache::Align::Left;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return TextCache::Align::Center;
        default: return TextCache::Align::Right;
    }
}

/// 0 at the top of the rectangle, 0.5 in the middle, 1 at the bottom.
float VerticalFraction(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return 0;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        default: return 1;
    }
}

}  // namespace

void UiRenderer::Draw(int viewWidthPx, int viewHeightPx) {
    engine::UI::CollectDrawList(items_);
    painter_.Begin(viewWidthPx, viewHeightPx);
    for (const engine::UI::DrawItem& item : items_) {
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawLabel(text->text, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * item.pixelsPerUnit)),
                      item.screenRect, text->color, text->alignment);
        else if (dynamic_cast<const engine::Image*>(item.graphic))
            painter_.Fill(item.screenRect, item.graphic->color);
    }
}

void UiRenderer::EndFrame() { texts_.EndFrame(); }

void UiRenderer::DrawLabel(std::string_view text, int pixelSize, const engine::Rect& box, engine::Color color,
                           engine::TextAnchor alignment) {
    TextCache::Align align = HorizontalAlign(alignment);
    const TextImage* image = texts_.Get(text, pixelSize, static_cast<int>(std::lround(box.width)), align);
    if (!image) return;
    auto width = static_cast<float>(image->width), height = static_cast<float>(image->height);
    float x = align == TextCache::Align::Left     ? box.xMin()
              : align == TextCache::Align::Center ? box.center().x - width * 0.5f
                                                  : box.xMax() - width;
    float top = box.yMax() - (box.height - height) * VerticalFraction(alignment);
    // Whole pixels keep the glyphs sharp.
    painter_.Texture({std::round(x), std::round(top - height), width, height}, image->texture, color);
}

}  // namespace app
