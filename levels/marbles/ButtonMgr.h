// ButtonMgr: shows the duel buttons of the current turn: the player's odd and even buttons while the
// player calls; the player's ok and the enemy's odd and even buttons while the enemy calls.
#pragma once

#include "levels/marbles/HandMgr.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace GuessTheNumber {

class ButtonMgr : public engine::Component {
public:
    /// Set by the scene builder; handed on to the player's three buttons.
    engine::Ref<HandMgr> mHandMgr;

private:
    engine::Ref<engine::GameObject> mMyOdd;      // "myself/odd"
    engine::Ref<engine::GameObject> mMyEven;     // "myself/even"
    engine::Ref<engine::GameObject> mMyOk;       // "myself/ok"
    engine::Ref<engine::GameObject> mEnemyOdd;   // "enemy/odd"
    engine::Ref<engine::GameObject> mEnemyEven;  // "enemy/even"

public:
    void Awake() override;
    void PlayerTurn();
    void EnemyTurn();

private:
    void Show(bool playerCalls);
};

}  // namespace GuessTheNumber
