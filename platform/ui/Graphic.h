// Graphic: the base of the UI elements that draw something (Image, Text) and can catch the pointer.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    /// Catches the pointer when active and enabled, whatever its colour (a transparent overlay
    /// still blocks what lies under it; turn this off for decoration).
    bool raycastTarget = true;
};

}  // namespace engine
