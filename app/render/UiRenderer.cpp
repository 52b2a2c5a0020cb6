#include "app/render/UiRenderer.h"

#include <cmath>

#include "app/render/LabelLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

void UiRenderer::Draw(int viewWidthPx, int viewHeightPx) {
    engine::UI::CollectDrawList(items_);
    painter_.Begin(viewWidthPx, viewHeightPx);
    for (const engine::UI::DrawItem& item : items_) {
        engine::Color color = item.graphic->color;
        color.a *= item.alpha;
        if (color.a <= 0) continue;
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawLabel(text->text, LabelPixelSize(text->fontSize, item.pixelsPerUnit), item.screenRect, color,
                      text->alignment);
        else if (dynamic_cast<const engine::Image*>(item.graphic))
            painter_.Fill(item.screenRect, color);
    }
}

void UiRenderer::EndFrame() { texts_.EndFrame(); }

void UiRenderer::DrawLabel(std::string_view text, int pixelSize, const engine::Rect& box, engine::Color color,
                           engine::TextAnchor alignment) {
    const TextImage* image =
        texts_.Get(text, pixelSize, static_cast<int>(std::lround(box.width)), HorizontalAlign(alignment));
    if (!image) return;
    painter_.Texture(PlaceLabel(box, static_cast<float>(image->width), static_cast<float>(image->height), alignment),
                     image->texture, color);
}

}  // namespace app
