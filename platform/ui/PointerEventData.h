// PointerEventData: what a pointer callback (OnPointerDown, OnPointerUp, OnPointerClick) is told.
#pragma once

#include "platform/core/Vector3.h"

namespace engine {

class GameObject;

struct PointerEventData {
    /// Where the pointer is now, in screen pixels, y up from the bottom.
    Vector2 position;
    /// Where the pointer went down.
    Vector2 pressPosition;
    /// The object that received the press; valid for the duration of the callback.
    GameObject* pointerPress = nullptr;
    /// For 3D objects: where the ray from the main camera met the collider in this event.
    Vector3 worldPosition;
};

}  // namespace engine
