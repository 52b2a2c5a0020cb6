// WorldCaption: a UI label that stays over a point of the 3D scene (a caption on a duel button) and
// shows only while the object it names is shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Text.h"

namespace scenes::marbles {

class WorldCaption : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;  // world units from the target's position

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> label_;
};

}  // namespace scenes::marbles
