// WorldLabel: keeps a UI label over a point of the 3D scene: the label's canvas sits on a scene
// object (a gate, a squad's number, the crowd counter), and every frame, after the camera has
// moved, the label is placed where that object shows on the screen, smaller the farther it is;
// behind the camera it hides.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes::crowd_runner {

class WorldLabel : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Canvas> canvas_;  // the label's own canvas, on the object it stands over
    engine::Ref<engine::Camera> camera_;  // the scene's main camera, which never changes
};

}  // namespace scenes::crowd_runner
