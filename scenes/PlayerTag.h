// PlayerTag: "YOU" and an arrow over the head of the player's contestant, drawn over the 3D scene so
// that the player's own contestant can never be mistaken for another or lost behind one. It stays
// inside the screen, and shows only while play runs (not on the start, tips or result pages).
#pragma once

#include "flow/MainPanel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

class PlayerTag : public engine::Component {
public:
    engine::Ref<engine::Transform> target;      // the player's contestant
    engine::Vector3 overHead{0, 2.6f, 0};       // world units above its position: where the arrow points
    engine::Ref<engine::RectTransform> tag;     // the label and arrow, its pivot at the arrow's tip

    static constexpr const char* kText = "YOU";

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<MainPanel> panel;
};

/// The tag under `canvas` (build it before the panel, so that the pages cover it), pointing at `target`.
PlayerTag* BuildPlayerTag(engine::Transform* canvas, engine::Transform* target);

}  // namespace scenes
