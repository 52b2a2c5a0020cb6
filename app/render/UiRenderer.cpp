/*
 * Turns the UI's draw list into painter calls: texts become tinted textures from the text cache,
 * images become filled boxes, and other graphics are skipped. Draw stores the view and begins the
 * painter; Fill and DrawLabel convert reference boxes through that stored view, so they have to
 * follow Draw. EndFrame comes last because it may delete cached textures.
 */
#include "app/render/UiRenderer.h"

#include <algorithm>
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

void UiRenderer::Draw(const GameViewport& view) {
    view_ = view;
    engine::UI::CollectDrawList(items_);
    painter_.Begin(view.width, view.height);
    for (const engine::UI::DrawItem& item : items_) {
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawLabel(text->text, static_cast<float>(text->fontSize) * item.pixelsPerUnit, item.screenRect, text->color,
                      text->alignment);
        else if (dynamic_cast<const engine::Image*>(item.graphic))
            Fill(item.screenRect, item.graphic->color);
    }
}

void UiRenderer::Fill(const engine::Rect& box, engine::Color color) { painter_.Fill(view_.ToViewPixels(box), color); }

void UiRenderer::EndFrame() { texts_.EndFrame(); }

void UiRenderer::DrawLabel(std::string_view text, float pixelSize, const engine::Rect& referenceBox,
                           engine::Color color, engine::TextAnchor alignment) {
    // Glyphs are rendered at the view's own size, not scaled from the reference's.
    const engine::Rect box = view_.ToViewPixels(referenceBox);
    // A size of 24 at scale 0.5 gives 12; the minimum of 1 covers sizes that would round to 0.
    const int viewPixelSize = std::max(1, static_cast<int>(std::lround(pixelSize * view_.scale())));
    TextCache::Align align = HorizontalAlign(alignment);
    const TextImage* image = texts_.Get(text, viewPixelSize, static_cast<int>(std::lround(box.width)), align);
    if (!image) return;
    auto width = static_cast<float>(image->width), height = static_cast<float>(image->height);
    // The image is only as wide as its widest line, so the block itself still has to be placed
    // within the box.
    float x = align == TextCache::Align::Left     ? box.xMin()
              : align == TextCache::Align::Center ? box.center().x - width * 0.5f
                                                  : box.xMax() - width;
    // y grows upwards. With yMax 100, box height 40 and image height 20, a middle alignment gives
    // 100 - 20 * 0.5 = 90, so the image spans 70 to 90. An image taller than the box makes the
    // difference negative: it then overflows downwards for upper alignments, both ways for middle
    // and upwards for lower.
    float top = box.yMax() - (box.height - height) * VerticalFraction(alignment);
    // Whole pixels keep the glyphs sharp.
    painter_.Texture({std::round(x), std::round(top - height), width, height}, image->texture, color);
}

}  // namespace app
