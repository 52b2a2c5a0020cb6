/*
 * Builds tweens by reading the start value once, at the call, and giving the TweenSystem a
 * function that blends from it to the end value and writes the result. The public functions differ
 * in what they read and write, and all of them end in Between(). The setters for transforms and
 * images capture references; the same object is passed as the tween's target, and the system stops
 * applying a tween once its target is gone.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"

namespace engine::Tweens {

namespace {

TweenSystem& System() { return Engine::Current().GetSystem<TweenSystem>(); }

float Lerp(float a, float b, float t) { return Mathf::Lerp(a, b, t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
// The type is spelled engine::Color because the function Tweens::Color hides the plain name in
// this namespace.
engine::Color Lerp(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); }

// Callers name T explicitly, since it cannot be deduced from a lambda passed as a std::function. T
// also picks the Lerp overload.
template <typename T>
Tween Between(Object& target, T from, T to, std::function<void(T)> set, float durationSec) {
    return System().Start(target, durationSec,
                          [from, to, set = std::move(set)](float e) { set(Lerp(from, to, e)); });
}

/// One axis of the world position; the others stay as other code leaves them.
Tween MoveAxis(Transform& t, int axis, float to, float durationSec) {
    // Returns a reference, so the same helper reads the start value and later writes into a
    // freshly read position.
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    Vector3 start = t.position();
    return Between<float>(t, component(start), to, [&t, component](float value) {
        // Reading the position again on each step is what lets a MoveX and a MoveY run on one
        // transform together.
        Vector3 p = t.position();
        component(p) = value;
        t.set_position(p);
    }, durationSec);
}

}  // namespace

Tween Move(Transform& t, Vector3 to, float durationSec) {
    return Between<Vector3>(t, t.position(), to, [&t](Vector3 p) { t.set_position(p); }, durationSec);
}

Tween MoveX(Transform& t, float to, float durationSec) { return MoveAxis(t, 0, to, durationSec); }
Tween MoveY(Transform& t, float to, float durationSec) { return MoveAxis(t, 1, to, durationSec); }
Tween MoveZ(Transform& t, float to, float durationSec) { return MoveAxis(t, 2, to, durationSec); }

Tween Scale(Transform& t, Vector3 to, float durationSec) {
    return Between<Vector3>(t, t.localScale(), to, [&t](Vector3 s) { t.set_localScale(s); }, durationSec);
}

Tween Color(Image& image, engine::Color to, float durationSec) {
    return Between<engine::Color>(image, image.color, to, [&image](engine::Color c) { image.color = c; }, durationSec);
}

Tween To(Object& target, std::function<float()> get, std::function<void(float)> set, float to, float durationSec) {
    // The getter runs only here, so later changes to the value do not move the start. The target
    // only bounds the tween's life: whatever the setter captures must stay valid as long as the
    // tween can run.
    return Between<float>(target, get(), to, std::move(set), durationSec);
}

Tween To(Object& target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
         float durationSec) {
    return Between<Vector3>(target, get(), to, std::move(set), durationSec);
}

Tween To(Object& target, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
         engine::Color to, float durationSec) {
    return Between<engine::Color>(target, get(), to, std::move(set), durationSec);
}

}  // namespace engine::Tweens
