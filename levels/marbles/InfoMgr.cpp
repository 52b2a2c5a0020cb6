/*
 * Finds both prompts once in Awake; each turn call then sets both, so the prompt of the previous
 * turn cannot stay on screen.
 */
#include "levels/marbles/InfoMgr.h"

#include "flow/PageShow.h"
#include "levels/marbles/ChildObject.h"

namespace GuessTheNumber {

void InfoMgr::Awake() {
    mPlayerGuess = ChildObject(transform(), "guess");
    mPlayerChoose = ChildObject(transform(), "choose");
}

void InfoMgr::PlayerTurn() {
    SetShown(mPlayerGuess, true);
    SetShown(mPlayerChoose, false);
}

void InfoMgr::EnemyTurn() {
    SetShown(mPlayerGuess, false);
    SetShown(mPlayerChoose, true);
}

}  // namespace GuessTheNumber
