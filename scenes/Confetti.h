// Confetti: the win's payoff: bright scraps burst from the top of the screen and flutter down over
// the scene and the win page, once, when the level shows its win page.
//
// Its scatter comes from a fixed sequence of its own, never from the game's random numbers, so a
// win with confetti plays the same game as one without.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

class Confetti : public engine::Component {
public:
    static constexpr int kPieces = 70;
    static constexpr float kFallSec = 3.5f;  // from the burst until the last scrap has left the screen

    /// True while scraps are in the air.
    bool falling() const { return falling_; }

    void Awake() override;
    void LateUpdate() override;

private:
    struct Piece {
        engine::Ref<engine::RectTransform> rect;
        float x, startY, speed, sway, phase, size;
    };
    void Place(float sec);

    std::vector<Piece> pieces_;
    engine::Ref<engine::CanvasGroup> group_;
    bool falling_ = false, done_ = false;
    float sec_ = 0;
};

/// Makes `cover` (an element covering the screen) rain confetti at the level's win.
Confetti* AddConfetti(engine::GameObject& cover);

}  // namespace scenes
