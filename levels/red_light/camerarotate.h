// camerarotate: a desktop look-around control that turns its object with the A and D keys or the mouse.
#pragma once

#include "platform/core/Component.h"

class camerarotate : public engine::Component {
public:
    void Update() override;
};
