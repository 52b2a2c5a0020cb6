/*
 * Tracks a squad through the references collected once in Start. Enemies are not erased from the
 * list when they die; their references are expected to read as null, so both the label and
 * AnyEnemyLeft rest on FirstStanding.
 */
#include "levels/crowd_runner/LevelTorvikEnemyTeam.h"

#include <string>

#include "flow/PageShow.h"

void LevelTorvikEnemyTeam::Start() {
    for (LevelTorvikEnemy* enemy : GetComponentsInChildren<LevelTorvikEnemy>()) mEnemyTeam.push_back(enemy);
    mText = GetComponentInChildren<engine::Text>();
    if (mText) mText->text = std::to_string(mEnemyTeam.size());
}

void LevelTorvikEnemyTeam::WakeUpEnemy() {
    // By index: a woken enemy may fail the level, never change the squad.
    for (size_t i = 0; i < mEnemyTeam.size(); ++i)
        if (mEnemyTeam[i]) mEnemyTeam[i]->WakeUp();
}

LevelTorvikEnemy* LevelTorvikEnemyTeam::FirstStanding() const {
    for (const auto& enemy : mEnemyTeam)
        if (enemy) return enemy.get();
    return nullptr;
}

void LevelTorvikEnemyTeam::Update() {
    if (LevelTorvikEnemy* first = FirstStanding()) {
        if (mNumber) {
            const engine::Vector3 at = first->transform().position();
            // Only x and z are copied, so the label keeps its own height.
            mNumber->transform().set_position({at.x, mNumber->transform().position().y, at.z});
        }
        return;
    }
    // Testing the label first means the hiding is done once, not on every later frame.
    if (Showing(mNumber)) {
        SetShown(mNumber, false);
        SetShown(circle, false);
    }
}
