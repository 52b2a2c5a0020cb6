// PointerService: turns the primary pointer into pointer callbacks on UI elements and 3D objects.
//
// Each frame, after the fixed steps and before any Update (BeforeUpdate):
//   pointer went down  -> the top-most UI element under it that catches the pointer gets
//                         OnPointerDown; when there is none, the 3D object whose collider the
//                         main camera's ray meets first (all layers, up to the far plane) does,
//                         if the point is on the screen (a letterbox band presses nothing).
//   pointer went up    -> the pressed object gets OnPointerUp, and OnPointerClick too when the
//                         pointer is still over it (a UI release finds the same press target, a
//                         3D release hits the same object with no UI element in the way).
// A press that lands on UI never reaches a 3D object. Callbacks go to the active, enabled
// components of the target object, in component order. A UI press target is the nearest active,
// enabled Button at or above the element that caught the pointer, else that element. A click that
// reaches an interactable Button plays the service's button click sound, when the game gave one.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

class GameObject;
struct PointerEventData;

class PointerService : public EngineSystem {
public:
    /// The current engine's pointer service, created on first use. Canvas and Button call this
    /// when they wake, so a scene with UI needs no wiring of its own; one whose only pressable
    /// things are 3D objects calls it when it is built.
    static PointerService& Ensure();

    void BeforeUpdate() override;

    /// The pointer went down or up at a screen point (pixels, y up).
    void Press(Vector2 screenPx);
    void Release(Vector2 screenPx);
    /// A whole click delivered to one object at once (down, up, click): scripted input.
    void Click(GameObject& target, Vector2 screenPx);

    /// The object holding the current press, or nullptr.
    GameObject* pressed() const { return pressed_.get(); }

    /// Played once for every click a Button takes; none when null.
    std::shared_ptr<AudioClip> buttonClickSound;
    float buttonClickVolume = 1;

private:
    /// Delivers the click phase, with the button's sound when the target is a button that takes it.
    /// `armed`: the target was a button taking presses when the press began, as the Button asks.
    void DeliverClick(GameObject& target, PointerEventData& data, bool armed);

    struct Target {
        GameObject* object = nullptr;
        bool onUI = false;
        Vector3 worldPosition;
    };
    Target TargetAt(Vector2 screenPx) const;

    Ref<GameObject> pressed_;
    bool pressedOnUI_ = false;
    bool pressedInteractableButton_ = false;
    Vector2 pressPosition_;
};

}  // namespace engine
