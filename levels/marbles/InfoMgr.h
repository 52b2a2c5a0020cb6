// InfoMgr: the prompt of the duel's turn: "guess" while the player calls, "choose" while the player hides.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace GuessTheNumber {

class InfoMgr : public engine::Component {
    engine::Ref<engine::GameObject> mPlayerGuess;   // child "guess"
    engine::Ref<engine::GameObject> mPlayerChoose;  // child "choose"

public:
    void Awake() override;
    void PlayerTurn();
    void EnemyTurn();
};

}  // namespace GuessTheNumber
