// MuzzleFlash: shows a soldier's muzzle flash and plays the shot each time its animator fires.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace scenes::red_light {

class MuzzleFlash : public engine::Component {
public:
    engine::Ref<engine::Renderer> flash;     // hidden between shots
    engine::Ref<engine::AudioSource> shot;   // the gunshot
    float shownSec = 0.08f;                  // how long the flash stays, seconds

    void Start() override;
    void Update() override;

private:
    void Fire();
    float hideAtSec = 0;
};

}  // namespace scenes::red_light
