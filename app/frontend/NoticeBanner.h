// NoticeBanner: a short line the desktop shows across the view on a dark band ("Sound off",
// "Paused"), placed where the levels' own texts are not.
#pragma once

#include <string>

#include "app/frontend/AdOverlay.h"
#include "app/render/UiRenderer.h"

namespace app {

struct NoticeBanner {
    /// The band (reference view, y up).
    static engine::Rect Band();
    /// The band's line.
    static OverlayLabel Label(const std::string& text);
    static void Draw(UiRenderer& ui, const std::string& text);
};

}  // namespace app
