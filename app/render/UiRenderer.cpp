#include "app/render/UiRenderer.h"

#include <cmath>

#include "app/render/LabelLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

void UiRenderer::Draw(const GameViewport& view) {
    view_ = view;
    engine::UI::CollectDrawList(items_);
    painter_.Begin(view.width, view.height);
    for (const engine::UI::DrawItem& item : items_) {
        engine::Color color = item.graphic->color;
        color.a *= item.alpha;
        if (color.a <= 0) continue;
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawLabel(text->text, static_cast<float>(text->fontSize) * item.pixelsPerUnit, item.screenRect, color,
                      text->alignment);
        else if (dynamic_cast<const engine::Image*>(item.graphic))
            Fill(item.screenRect, color);
    }
}

void UiRenderer::Fill(const engine::Rect& box, engine::Color color) { painter_.Fill(view_.ToViewPixels(box), color); }

void UiRenderer::EndFrame() { texts_.EndFrame(); }

void UiRenderer::DrawLabel(std::string_view text, float pixelSize, const engine::Rect& referenceBox,
                           engine::Color color, engine::TextAnchor alignment) {
    // Glyphs are rendered at the view's own size, not scaled from the reference's.
    const engine::Rect box = view_.ToViewPixels(referenceBox);
    const TextImage* image = texts_.Get(text, LabelPixelSize(pixelSize, view_.scale()),
                                        static_cast<int>(std::lround(box.width)), HorizontalAlign(alignment));
    if (!image) return;
    painter_.Texture(PlaceLabel(box, static_cast<float>(image->width), static_cast<float>(image->height), alignment),
                     image->texture, color);
}

}  // namespace app
