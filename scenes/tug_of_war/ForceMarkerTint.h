// ForceMarkerTint: colours the force marker of the tug-of-war gauge after where it is drawn: green
// while it sits between the band's two markers (the player's team pulls), red outside them, so the
// player sees at a glance which side is winning.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace scenes::tug_of_war {

class ForceMarkerTint : public engine::Component {
public:
    engine::Ref<engine::RectTransform> force, lower, upper;
    engine::Ref<engine::Image> marker;
    engine::Color inside{0.25f, 0.95f, 0.40f};
    engine::Color outside{0.95f, 0.25f, 0.25f};

    void LateUpdate() override;
};

}  // namespace scenes::tug_of_war
