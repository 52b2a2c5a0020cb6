// ClickHint: the tapping hand beside the tug-of-war gauge: two poses, "thumb0" and "thumb1", shown
// in turn about every 0.15 s for as long as the hint is active.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace TugOfWar {

class ClickHint : public engine::Component {
public:
    /// Engine time between two pose changes, seconds (a change comes on the first frame past it).
    static constexpr float kBlinkSec = 0.15f;

private:
    engine::Ref<engine::GameObject> mThumb00;  // child "thumb0"
    engine::Ref<engine::GameObject> mThumb01;  // child "thumb1"
    bool mThumb = false;                       // which pose comes next: true "thumb0", false "thumb1"
    float mTime = 0;                           // engine time of the last pose change

public:
    void Start() override;
    void Update() override;
};

}  // namespace TugOfWar
