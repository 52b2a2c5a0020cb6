// LevelTorvikEnemyTeam: an enemy squad, the parent of its enemies: it wakes them all when the crowd
// comes near, and its number label follows the first enemy still standing; once all are gone the
// label and the squad's circle marker hide. The label keeps the squad's starting count.
#pragma once

#include <vector>

#include "levels/crowd_runner/LevelTorvikEnemy.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class LevelTorvikEnemyTeam : public engine::Component {
private:
    std::vector<engine::Ref<LevelTorvikEnemy>> mEnemyTeam;  // every enemy below the squad, in hierarchy order

public:
    engine::Ref<engine::GameObject> mNumber;  // the number label, which follows the squad
    engine::Ref<engine::GameObject> circle;   // the circle marker under the squad

private:
    engine::Ref<engine::Text> mText;  // the first text below the squad

public:
    void Start() override;
    void Update() override;

    /// Sends every enemy of the squad, in order, charging at a random crowd member.
    void WakeUpEnemy();

    /// Some enemy of the squad still exists.
    bool AnyEnemyLeft() const { return FirstStanding() != nullptr; }
    const std::vector<engine::Ref<LevelTorvikEnemy>>& Enemies() const { return mEnemyTeam; }

private:
    LevelTorvikEnemy* FirstStanding() const;
};
