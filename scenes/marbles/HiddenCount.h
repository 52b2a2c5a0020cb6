// HiddenCount: while the player hides marbles, how many are in the player's fist so far, on a label
// kept over the fist (a WorldCaption on the same object shows it with the fist).
#pragma once

#include "levels/marbles/GameMgr.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace scenes::marbles {

class HiddenCount : public engine::Component {
public:
    engine::Ref<GuessTheNumber::GameMgr> duel;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> label_;
    int shown_ = -1;
};

}  // namespace scenes::marbles
