/*
 * Copies the duel's two counts to their labels after each frame's updates, rewriting a label only
 * when its number differs from the last one written.
 */
#include "scenes/marbles/ScoreBoard.h"

#include <string>

namespace scenes::marbles {

namespace {

void Write(const engine::Ref<engine::Text>& text, int count, int& shown) {
    if (!text || count == shown) return;
    text->text = std::to_string(count);
    shown = count;
}

}  // namespace

void ScoreBoard::LateUpdate() {
    if (!duel) return;
    Write(playerCount, duel->mPlayerNumber, shownPlayer_);
    Write(enemyCount, duel->mEnemyNumber, shownEnemy_);
}

}  // namespace scenes::marbles
