// FixMobileDepth: switches on the depth texture of the camera it sits on, keeping its other flags.
#pragma once

#include "platform/core/Component.h"

class FixMobileDepth : public engine::Component {
public:
    void Awake() override;
};
