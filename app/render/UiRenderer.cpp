/*
 * Turns the UI's draw list into painter calls. Draw stores the view, starts the painter, collects
 * the items and sends them on as labels, button faces or plain fills. Those helpers take boxes in
 * reference pixels and convert them with the stored view, so DrawLabel and Fill, when called from
 * outside, depend on an earlier Draw for the view and the painter's Begin.
 */
#include "app/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/render/LabelLayout.h"
#include "platform/ui/Button.h"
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
        // An item faded out completely also asks for no text image this frame.
        if (color.a <= 0) continue;
        engine::Rect box = item.screenRect;
        float scale = 1;
        if (item.button && item.button->IsPressed()) {
            // A finger on it: the button sinks, a little smaller and darker, face and caption alike.
            box = ShrinkAbout(box, item.buttonRect, kPressedScale);
            scale = kPressedScale;
            // Only the face's colour is multiplied, and its alpha stays; the button's other items
            // just shrink.
            if (item.buttonFace) color = {color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade, color.a};
        }
        // Text is tested first, so a text is drawn as a label even when it is a button's face.
        // Graphics of other kinds that are no face draw nothing.
        if (auto* text = dynamic_cast<const engine::Text*>(item.graphic))
            DrawLabel(text->text, static_cast<float>(text->fontSize) * item.pixelsPerUnit * scale, box, color,
                      text->alignment);
        else if (item.buttonFace)
            DrawButtonFace(box, color, item.button->IsPressed());
        else if (dynamic_cast<const engine::Image*>(item.graphic))
            Fill(box, color);
    }
}

// Scales `box` toward the centre of `around`, so a caption keeps its place on its button. With a
// button from x = 100, 200 wide, the centre is 200; a caption at 150, 100 wide, moves at 0.95 to
// 152.5 and becomes 95 wide.
engine::Rect UiRenderer::ShrinkAbout(const engine::Rect& box, const engine::Rect& around, float scale) {
    const float cx = around.x + around.width / 2, cy = around.y + around.height / 2;
    return {cx + (box.x - cx) * scale, cy + (box.y - cy) * scale, box.width * scale, box.height * scale};
}

void UiRenderer::DrawButtonFace(const engine::Rect& referenceBox, engine::Color color, bool pressed) {
    const engine::Rect box = view_.ToViewPixels(referenceBox);
    const float radius = std::min(box.width, box.height) * kCornerShare;
    // The shadow lies under the button's lower edge; a pressed button has sunk onto it.
    const float drop = (pressed ? 0.02f : 0.06f) * box.height;
    const float blur = 0.10f * box.height;
    // Drawn before the face, which covers its middle. Its alpha follows the face's, so both fade
    // together.
    painter_.RoundedFill({box.x, box.y - drop, box.width, box.height}, {0, 0, 0, 0.35f * color.a}, radius, blur);
    painter_.RoundedFill(box, color, radius);
}

void UiRenderer::Fill(const engine::Rect& box, engine::Color color) { painter_.Fill(view_.ToViewPixels(box), color); }

void UiRenderer::EndFrame() { texts_.EndFrame(); }

void UiRenderer::DrawLabel(std::string_view text, float pixelSize, const engine::Rect& referenceBox,
                           engine::Color color, engine::TextAnchor alignment) {
    // Glyphs are rendered at the view's own size, not scaled from the reference's.
    const engine::Rect box = view_.ToViewPixels(referenceBox);
    // The width is rounded because the cache wraps at whole pixels.
    const TextImage* image = texts_.Get(text, LabelPixelSize(pixelSize, view_.scale()),
                                        static_cast<int>(std::lround(box.width)), HorizontalAlign(alignment));
    if (!image) return;
    painter_.Texture(PlaceLabel(box, static_cast<float>(image->width), static_cast<float>(image->height), alignment),
                     image->texture, color);
}

}  // namespace app
