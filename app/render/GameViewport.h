// GameViewport: where the game's 9:16 view sits in a drawable of any size (letterboxed), and how
// drawable pixels map to the reference view the game sees (ReferenceView.h) and back.
#pragma once

#include "app/session/ReferenceView.h"
#include "platform/ui/Rect.h"
#include "platform/core/Vector3.h"

namespace app {

struct GameViewport {
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    // In drawable pixels, from the drawable's top-left corner.
    int x = 0, y = 0, width = 1, height = 1;

    /// The largest 9:16 rectangle centred in a drawable of this size (never empty).
    static GameViewport Fit(int drawableWidth, int drawableHeight);

    /// Drawable pixels per pixel of the reference view, by the height (text sizes follow it).
    float scale() const { return static_cast<float>(height) / kReferenceHeight; }

    /// A point in drawable pixels (y down from the top) as a point of the reference view (y up
    /// from its bottom). Points on the bars map outside [0, 1080] x [0, 1920].
    engine::Vector2 ToReference(float drawableX, float drawableY) const;
    /// A rectangle of the reference view as pixels of the view (y up from its bottom), for drawing.
    engine::Rect ToViewPixels(const engine::Rect& reference) const;

    bool operator==(const GameViewport&) const = default;
};

}  // namespace app
