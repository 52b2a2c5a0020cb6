// camerazoom: a desktop control that moves its object along its own forward axis with the mouse wheel.
#pragma once

#include "platform/core/Component.h"

class camerazoom : public engine::Component {
public:
    void Update() override;
};
