// WorldLabel: keeps a UI label over a point of the 3D scene: the label's canvas sits on a scene
// object (a gate, a squad's number, the crowd counter), and every frame, after the camera has
// moved, the label is placed where that object shows on the screen, smaller the farther it is;
// behind the camera, or far down the track where the labels ahead would crowd together, it hides.
// A label that would cover the one it gives way to (the crowd's counter) stands just above it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes::crowd_runner {

class WorldLabel : public engine::Component {
public:
    /// World units from the camera beyond which the label hides.
    static constexpr float kMaxDepth = 45;

    /// The label this one gives way to; placed before it in the frame (created earlier). May be absent.
    engine::Ref<engine::RectTransform> givesWayTo;

    void Start() override;
    void LateUpdate() override;

private:
    /// Stands just above the label it gives way to when it would cover it.
    void GiveWay(float pixelsPerUnit);

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Canvas> canvas_;  // the label's own canvas, on the object it stands over
    engine::Ref<engine::Camera> camera_;  // the scene's main camera, which never changes
    engine::Ref<engine::Text> otherText_;  // the text of the label this one gives way to
};

}  // namespace scenes::crowd_runner
