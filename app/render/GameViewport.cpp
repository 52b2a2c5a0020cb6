#include "app/render/GameViewport.h"

#include <algorithm>

namespace app {

GameViewport GameViewport::Fit(int drawableWidth, int drawableHeight) {
    drawableWidth = std::max(drawableWidth, 1);
    drawableHeight = std::max(drawableHeight, 1);
    GameViewport view;
    // Integer arithmetic: the wider dimension gets the bars.
    if (static_cast<long long>(drawableWidth) * kAspectHeight > static_cast<long long>(drawableHeight) * kAspectWidth) {
        view.height = drawableHeight;
        view.width = std::max(1, static_cast<int>(static_cast<long long>(drawableHeight) * kAspectWidth / kAspectHeight));
    } else {
        view.width = drawableWidth;
        view.height = std::max(1, static_cast<int>(static_cast<long long>(drawableWidth) * kAspectHeight / kAspectWidth));
    }
    view.x = (drawableWidth - view.width) / 2;
    view.y = (drawableHeight - view.height) / 2;
    return view;
}

engine::Vector2 GameViewport::ToGamePixels(float drawableX, float drawableY) const {
    return {drawableX - static_cast<float>(x), static_cast<float>(y + height) - drawableY};
}

}  // namespace app
