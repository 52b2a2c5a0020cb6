// UiRenderer: draws the UI canvases over the scene — images as coloured rectangles (sliders'
// fills and buttons are images too) and texts in their rectangles by their alignment.
#pragma once

#include <vector>

#include "app/render/Painter2D.h"
#include "app/render/TextCache.h"
#include "platform/ui/UI.h"

namespace engine {
class Text;
}

namespace app {

class UiRenderer {
public:
    /// Draws into the current viewport, `viewWidthPx` x `viewHeightPx` game pixels.
    void Draw(int viewWidthPx, int viewHeightPx);

    Painter2D& painter() { return painter_; }

private:
    void DrawText(const engine::Text& text, const engine::UI::DrawItem& item);

    Painter2D painter_;
    TextCache texts_;
    std::vector<engine::UI::DrawItem> items_;  // reused each frame
};

}  // namespace app
