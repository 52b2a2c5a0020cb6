// UiRenderer: draws the UI canvases over the scene — images as coloured rectangles (sliders'
// fills are images too), a button's face rounded over a soft shadow, sunk and darker while a
// finger is on it, and texts in their rectangles by their alignment.
#pragma once

#include <string_view>
#include <vector>

#include "app/render/GameViewport.h"
#include "app/render/Painter2D.h"
#include "app/render/TextCache.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace app {

class UiRenderer {
public:
    /// Draws the canvases into the current viewport, the game view `view`: they are laid out in the
    /// reference view and drawn at the view's own pixels, so texts stay sharp at any size.
    void Draw(const GameViewport& view);

    /// For overlays, after Draw: `text` of `pixelSize` placed in `box` (both in reference pixels)
    /// as `alignment` says.
    void DrawLabel(std::string_view text, float pixelSize, const engine::Rect& box, engine::Color color,
                   engine::TextAnchor alignment);
    /// For overlays, after Draw: fills `box` (reference pixels).
    void Fill(const engine::Rect& box, engine::Color color);
    /// After everything of the frame is drawn: lets go of texts no longer shown.
    void EndFrame();

    static constexpr float kPressedScale = 0.95f;
    static constexpr float kPressedShade = 0.75f;  // a pressed face's colour, times this
    static constexpr float kCornerShare = 0.22f;   // a face's corner radius, of its shorter side

private:
    static engine::Rect ShrinkAbout(const engine::Rect& box, const engine::Rect& around, float scale);
    void DrawButtonFace(const engine::Rect& referenceBox, engine::Color color, bool pressed);

    Painter2D painter_;
    GameViewport view_;
    TextCache texts_;
    std::vector<engine::UI::DrawItem> items_;  // reused each frame
};

}  // namespace app
