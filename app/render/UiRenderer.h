// UiRenderer: draws the UI canvases over the scene — images as coloured rectangles (sliders'
// fills and buttons are images too) and texts in their rectangles by their alignment.
#pragma once

#include <string_view>
#include <vector>

#include "app/render/Painter2D.h"
#include "app/render/TextCache.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace app {

class UiRenderer {
public:
    /// Draws into the current viewport, `viewWidthPx` x `viewHeightPx` game pixels.
    void Draw(int viewWidthPx, int viewHeightPx);

    /// For overlays: `text` of `pixelSize` placed in `box` (game pixels) as `alignment` says.
    void DrawLabel(std::string_view text, int pixelSize, const engine::Rect& box, engine::Color color,
                   engine::TextAnchor alignment);
    Painter2D& painter() { return painter_; }
    /// After everything of the frame is drawn: lets go of texts no longer shown.
    void EndFrame();

private:
    Painter2D painter_;
    TextCache texts_;
    std::vector<engine::UI::DrawItem> items_;  // reused each frame
};

}  // namespace app
