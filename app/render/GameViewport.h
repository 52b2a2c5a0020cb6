// GameViewport: where the game's 9:16 view sits in a window of any size (letterboxed), and how
// window positions map to game pixels.
#pragma once

#include "platform/core/Vector3.h"

namespace app {

struct GameViewport {
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;

    // In drawable pixels, from the window's top-left corner.
    int x = 0, y = 0, width = 1, height = 1;

    /// The largest 9:16 rectangle centred in a drawable of this size (never empty).
    static GameViewport Fit(int drawableWidth, int drawableHeight);

    /// A point in drawable pixels (y down from the top) as game pixels (y up from the bottom of
    /// the view). Points outside the view map outside [0, width) x [0, height).
    engine::Vector2 ToGamePixels(float drawableX, float drawableY) const;

    bool operator==(const GameViewport&) const = default;
};

}  // namespace app
