/*
 * Derives the UI scale from the current screen size on each call, and keeps the canvas in the UI
 * registry from waking until it is destroyed.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRegistry.h"

namespace engine {

float Canvas::scaleFactor() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // A zero or negative size has no finite logarithm, and size() divides by this result.
    if (w <= 0 || h <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    // Against 1080x1920, a 2160x1920 screen gives logs 1 and 0; a match of 0.5 yields 2^0.5, about
    // 1.41.
    float logWidth = std::log2(w / referenceSize.x);
    float logHeight = std::log2(h / referenceSize.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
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

// The registry holds a raw pointer, which would dangle if it stayed.
void Canvas::OnDestroy() { UIRegistry::Current().Remove(*this); }

}  // namespace engine
