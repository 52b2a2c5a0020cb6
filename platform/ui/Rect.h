// Rect: an axis-aligned rectangle (x, y is the lower-left corner), in UI units or screen pixels.
#pragma once

#include "platform/core/Vector3.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// Lower and left edges inside, upper and right edges outside, so that two rects sharing an
    /// edge never both contain a point on it. An empty or negative rect contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
