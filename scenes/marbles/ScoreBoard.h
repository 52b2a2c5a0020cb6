// ScoreBoard: both sides' marble counts on the HUD, as the referee holds them; they change the
// moment a call is resolved, while the marbles are still flying.
#pragma once

#include "levels/marbles/GameMgr.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace scenes::marbles {

class ScoreBoard : public engine::Component {
public:
    engine::Ref<GuessTheNumber::GameMgr> duel;
    engine::Ref<engine::Text> playerCount;
    engine::Ref<engine::Text> enemyCount;

    void LateUpdate() override;

private:
    int shownPlayer_ = -1;
    int shownEnemy_ = -1;
};

}  // namespace scenes::marbles
