// OutcomeLine: after each call, what it did, in words over the turn's prompt: who called, right or
// wrong, what was hidden and how many marbles the player wins or pays. It shows from the moment the
// call is resolved until the next turn begins (to the end, once the duel is decided), while the
// prompt under it would still ask for taps that no longer count.
#pragma once

#include <string>

#include "levels/marbles/GameMgr.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes::marbles {

class OutcomeLine : public engine::Component {
public:
    engine::Ref<GuessTheNumber::GameMgr> duel;
    engine::Ref<engine::GameObject> line;  // the pill, shown with the outcome
    engine::Ref<engine::Image> back;       // tinted by who gained
    engine::Ref<engine::Text> text;

    /// The words for a call: its outcome, the count that was hidden and the player's gain (negative: paid).
    static std::string Describe(GuessTheNumber::SinglePlay outcome, int hidden, int playerGain);

    void LateUpdate() override;

private:
    GuessTheNumber::SinglePlay seenResult_ = GuessTheNumber::SinglePlay::None;
    GuessTheNumber::Turn seenTurn_ = GuessTheNumber::Turn::None;
    int seenPlayer_ = GuessTheNumber::GameMgr::kStartingMarbles;
};

}  // namespace scenes::marbles
