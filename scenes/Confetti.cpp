#include "scenes/Confetti.h"

#include <cmath>
#include <cstdint>

#include "flow/LevelOutcome.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

constexpr engine::Color kColours[] = {{0.95f, 0.25f, 0.45f}, {1.00f, 0.80f, 0.20f}, {0.25f, 0.75f, 1.00f},
                                      {0.35f, 0.90f, 0.45f}, {1.00f, 1.00f, 1.00f}, {0.75f, 0.45f, 1.00f}};
constexpr float kWidth = 1080, kHeight = 1920;

/// A fixed scatter: the same confetti every time, apart from the game's random numbers.
class Scatter {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_ = 20240601u;
};

}  // namespace

void Confetti::Awake() {
    Scatter scatter;
    for (int i = 0; i < kPieces; ++i) {
        const float size = 30 + 22 * scatter.Next();
        engine::GameObject* scrap =
            kit::UiElement("Scrap", &transform(), {0, 0}, {0, 0}, {size, size * 0.6f});
        kit::UiBackdrop(scrap, kColours[i % std::size(kColours)]);
        Piece piece{scrap->GetComponent<engine::RectTransform>(), kWidth * scatter.Next(), kHeight + 40 + 700 * scatter.Next(),
                    850 + 400 * scatter.Next(), 30 + 50 * scatter.Next(), 6.283f * scatter.Next(), size};
        pieces_.push_back(piece);
    }
    // Shown and hidden by its group's alpha: the scraps' objects stay as they are built.
    group_ = gameObject().AddComponent<engine::CanvasGroup>();
    group_->alpha = 0;
    group_->interactable = false;
}

void Confetti::LateUpdate() {
    if (done_) return;
    if (!falling_) {
        if (CurrentLevelOutcome() != LevelOutcome::Win) return;
        falling_ = true;
        if (group_) group_->alpha = 1;
    }
    sec_ += engine::Time::unscaledDeltaTime();
    if (sec_ >= kFallSec) {
        falling_ = false;
        done_ = true;
        if (group_) group_->alpha = 0;
        return;
    }
    Place(sec_);
}

void Confetti::Place(float sec) {
    for (Piece& p : pieces_) {
        if (!p.rect) continue;
        // From above the top edge, each at its own height and pace, swaying and turning over.
        const float y = p.startY - p.speed * sec;
        const float x = p.x + p.sway * std::sin(3 * sec + p.phase);
        const float turn = std::abs(std::cos(5 * sec + p.phase));
        p.rect->anchoredPosition = {x, y};
        p.rect->sizeDelta = {p.size * (0.25f + 0.75f * turn), p.size * 0.6f};
    }
}

Confetti* AddConfetti(engine::GameObject& cover) { return cover.AddComponent<Confetti>(); }

}  // namespace scenes
