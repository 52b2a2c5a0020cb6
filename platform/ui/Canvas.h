// Canvas: the root of a UI layer drawn over the 3D scene, scaled from its reference size to the screen.
//
// UI units: a canvas is laid out in UI units and scaled to the screen by one factor,
// scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight). With the
// default match of 0 (width), a 1080-unit-wide canvas always spans the screen's width and its
// height in UI units follows the screen's aspect. See docs/ui.md.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace engine {

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    /// The layout size in UI units the UI is designed for (a portrait phone).
    Vector2 referenceSize{1080, 1920};
    /// 0 matches the screen's width, 1 its height; values between blend the two.
    float matchWidthOrHeight = 0;
    /// Canvases with a higher order are drawn over lower ones (and get the pointer first);
    /// equal orders draw in creation order.
    int sortingOrder = 0;

    /// Screen pixels per UI unit.
    float scaleFactor() const;
    /// The canvas's own size in UI units: the screen size divided by scaleFactor().
    Vector2 size() const;

    void Awake() override;
    void OnDestroy() override;

private:
    // The last scale worked out, and what it was worked out from: asked for by every element and
    // label each frame, it changes only with the screen or the reference.
    struct ScaleFrom {
        int screenW = 0, screenH = 0;
        Vector2 referenceSize;
        float matchWidthOrHeight = 0;
        float scale = 0;  // 0: not worked out yet
    };
    mutable ScaleFrom scale_;
};

}  // namespace engine
