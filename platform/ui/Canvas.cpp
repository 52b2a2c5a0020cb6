/*
 * Works out the factor between UI units and screen pixels, and enters the canvas in the UI
 * registry from Awake until OnDestroy. The factor is cached with its inputs, and the canvas size
 * is derived from it.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRegistry.h"

namespace engine {

Canvas::Canvas() { NoteLayoutStructureChanged(); }

Canvas::~Canvas() { NoteLayoutStructureChanged(); }

float Canvas::scaleFactor() const {
    const int screenW = Screen::width(), screenH = Screen::height();
    // The inputs are compared on each call because the public fields can change without notice; a
    // scale of 0 forces the first calculation.
    if (scale_.scale != 0 && scale_.screenW == screenW && scale_.screenH == screenH &&
        scale_.referenceSize.x == referenceSize.x && scale_.referenceSize.y == referenceSize.y &&
        scale_.matchWidthOrHeight == matchWidthOrHeight)
        return scale_.scale;
    float w = static_cast<float>(screenW);
    float h = static_cast<float>(screenH);
    float scale = 1;
    // A size of zero or less has no usable logarithm, so the scale stays 1 and size() can still
    // divide by it.
    if (w > 0 && h > 0 && referenceSize.x > 0 && referenceSize.y > 0) {
        float logWidth = std::log2(w / referenceSize.x);
        float logHeight = std::log2(h / referenceSize.y);
        // With width ratio 2, height ratio 1 and match 0.5, the logs 1 and 0 blend to 0.5, giving
        // about 1.414.
        scale = std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
    }
    scale_ = {screenW, screenH, referenceSize, matchWidthOrHeight, scale};
    return scale;
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::Awake() {
    PointerService::Ensure();
    UIRegistry::Current().Add(*this);
    // The canvas's own rectangle is what elements anchored to the whole layer read.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnDestroy() {
    UIRegistry::Current().Remove(*this);
    NoteLayoutStructureChanged();
}

}  // namespace engine
