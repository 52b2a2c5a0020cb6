// MuzzleFlash: shows a soldier's muzzle flash and the shot over the whole screen, and plays the
// shot, each time its animator fires: a player without sound sees every shot.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace scenes::red_light {

class MuzzleFlash : public engine::Component {
public:
    engine::Ref<engine::Renderer> flash;     // hidden between shots
    engine::Ref<engine::AudioSource> shot;   // the gunshot
    engine::Ref<engine::GameObject> screenFlash;  // over the screen, hidden between shots
    float shownSec = 0.08f;                  // how long the muzzle flash stays, seconds
    float screenShownSec = 0.25f;            // how long the screen flash stays, seconds

    void Start() override;
    void Update() override;

private:
    void Fire();
    float hideAtSec = 0;
    float hideScreenAtSec = 0;
};

}  // namespace scenes::red_light
