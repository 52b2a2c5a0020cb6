// MarblesBot: plays the marbles duel as a person who knows the rules: it reads only the screen —
// the two counts on the HUD, the turn's prompt, its own pile and the buttons — and presses only
// marbles and buttons. When the enemy hides, it calls the parity with the best chance of winning
// the duel for the counts it reads; when it hides, it picks as many marbles as that chance advises
// (watching each one fly to its fist) and presses OK. It never looks into the enemy's fist.
#pragma once

#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/MarblesOdds.h"
#include "autoplay/PlayerPanelPages.h"
#include "autoplay/Tapper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace autoplay {

class MarblesBot : public Bot {
public:
    /// How long a person takes to react to what it sees before pressing, in frames (0.2 s).
    static constexpr int kReactionFrames = 12;
    /// Frames after pressing a marble by which it has visibly left its anchor, if it was taken.
    static constexpr int kPickShowsFrames = 3;

    void Frame(engine::ManualInput& input) override;

private:
    enum class Prompt { None, Guess, Choose };

    /// Finds the pages, the prompts, the counts, the buttons and the pile; false until all show up.
    bool Look();
    Prompt ShownPrompt() const;
    /// The number a HUD count shows, or -1.
    static int Read(const engine::Ref<engine::Text>& count);
    /// Presses where a 3D object shows on the screen; false when it is not in view.
    bool PressObject(engine::ManualInput& input, const engine::GameObject& object);
    /// The enemy hides: call odd or even.
    void Call(engine::ManualInput& input);
    /// The player hides: pick marbles one by one, then confirm.
    void Hide(engine::ManualInput& input);
    /// A marble resting on its anchor that has not been tried in this turn, or null.
    engine::GameObject* RestingMarble() const;

    bool looked_ = false;
    PlayerPanelPages pages_;
    engine::Ref<engine::GameObject> guess_, choose_, odd_, even_, ok_, pressingHand_;
    engine::Ref<engine::Text> playerCount_, enemyCount_;
    std::vector<engine::Ref<engine::Transform>> anchors_;
    const MarblesOdds& odds_ = MarblesOdds::Solved();
    Tapper tap_;
    int waitFrames_ = 0;

    // This turn, as the bot has seen it.
    Prompt turn_ = Prompt::None;
    bool called_ = false;     // pressed odd or even
    bool confirmed_ = false;  // pressed ok
    int hideTarget_ = 0;
    int hidden_ = 0;
    std::vector<engine::Ref<engine::GameObject>> tried_;  // marbles pressed in this turn
    engine::Ref<engine::GameObject> pressedMarble_;       // waiting to see whether it flies
    engine::Ref<engine::Transform> pressedFrom_;
    int sincePress_ = 0;
};

}  // namespace autoplay
