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

engine::Vector2 GameViewport::ToReference(float drawableX, float drawableY) const {
    // Each axis by its own scale: the view's edges are the reference view's, even when rounding
    // has left the view a pixel off 9:16.
    // Multiplied before divided, so whole pixels stay whole.
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return {(drawableX - static_cast<float>(x)) * kReferenceWidth / w,
            (static_cast<float>(y + height) - drawableY) * kReferenceHeight / h};
}

engine::Rect GameViewport::ToViewPixels(const engine::Rect& reference) const {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return {reference.x * w / kReferenceWidth, reference.y * h / kReferenceHeight, reference.width * w / kReferenceWidth,
            reference.height * h / kReferenceHeight};
}

}  // namespace app
