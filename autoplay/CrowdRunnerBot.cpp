#include "autoplay/CrowdRunnerBot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "autoplay/MainPanelPages.h"
#include "flow/PageShow.h"
#include "platform/core/Time.h"

namespace autoplay {

namespace {

constexpr float kOnLineWithin = 0.15f;  // world units from the x the crowd is steered to
constexpr float kPixelsPerUnit = 200;   // finger travel per world unit of steering
constexpr float kFingerY = 600;         // where the finger slides, screen pixels from the bottom
/// A stroke longer than this lifts the finger, to put it down in the middle again: it stays on any
/// screen at least 540 pixels wide, so the bot plays the same game on every screen.
constexpr float kLongestStrokePx = 200;

bool Starts(std::string_view text, std::string_view sign) { return text.substr(0, sign.size()) == sign; }

}  // namespace

int CrowdRunnerBot::CrowdAfter(std::string_view label, int crowd) {
    struct Sign {
        std::string_view text;
        char op;
    };
    static constexpr Sign kSigns[] = {{"+", '+'}, {"\u2212", '-'}, {"\u00d7", '*'}, {"\u00f7", '/'}};
    for (const Sign& sign : kSigns) {
        if (!Starts(label, sign.text)) continue;
        std::string_view digits = label.substr(sign.text.size());
        int n = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (error != std::errc() || end != digits.data() + digits.size()) return -1;
        switch (sign.op) {
            case '+': return crowd + n;
            case '-': return std::max(0, crowd - n);
            case '*': return n > 1 ? crowd * n : crowd;
            case '/': return n >= 1 ? crowd / n : crowd;
        }
    }
    return -1;
}

bool CrowdRunnerBot::Look() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    crowd_ = engine::GameObject::Find("Crowd");
    if (!canvas || !crowd_) return false;
    beginPanel_ = ChildAt(canvas, "BeginPanel");
    startButton_ = ChildAt(canvas, "BeginPanel/StartButton");
    gamingPanel_ = ChildAt(canvas, "GamingPanel");
    completePanel_ = ChildAt(canvas, "CompletePanel");
    failedPanel_ = ChildAt(canvas, "FailedPanel");
    counter_ = TextAt(crowd_.get(), "Number/Count");
    if (!startButton_ || !gamingPanel_ || !completePanel_ || !failedPanel_ || !counter_) return false;
    for (int i = 0;; ++i) {
        engine::GameObject* pair = engine::GameObject::Find("Gates " + std::to_string(i));
        if (!pair) break;
        Pair seen{pair, {ChildAt(pair, "Left"), ChildAt(pair, "Right")},
                  {TextAt(pair, "Left/Label/Count"), TextAt(pair, "Right/Label/Count")}};
        if (!seen.gates[0] || !seen.gates[1] || !seen.labels[0] || !seen.labels[1]) return false;
        pairs_.push_back(seen);
    }
    return true;
}

float CrowdRunnerBot::SteerTarget(int crowd) const {
    const float z = crowd_->transform().position().z;
    for (const Pair& seen : pairs_) {
        if (!seen.pair) continue;
        const float ahead = seen.pair->transform().position().z - z;
        if (ahead < -1 || ahead > kLookAheadZ) continue;
        const int left = CrowdAfter(seen.labels[0]->text, crowd), right = CrowdAfter(seen.labels[1]->text, crowd);
        const engine::Ref<engine::GameObject>& better = right > left ? seen.gates[1] : seen.gates[0];
        return better->transform().position().x;
    }
    return 0;
}

void CrowdRunnerBot::Steer(engine::ManualInput& input, float targetX) {
    const float gap = targetX - crowd_->transform().position().x;
    if (std::fabs(gap) < kOnLineWithin) {
        input.state.pointerHeld = dragging_ = false;
        return;
    }
    const float middle = static_cast<float>(engine::Screen::width()) / 2;
    if (!dragging_) {
        // The finger goes down in the middle; the press itself moves nothing.
        input.state.pointerPosition = {middle, kFingerY};
        input.state.pointerHeld = dragging_ = true;
        return;
    }
    // Whole pixels, as a touch screen reports them: the same slides on every screen, to the bit.
    const float x = input.state.pointerPosition.x + std::round(std::clamp(gap * kPixelsPerUnit, -kMaxSlidePx, kMaxSlidePx));
    if (std::fabs(x - middle) > kLongestStrokePx) {
        input.state.pointerHeld = dragging_ = false;  // lift, and put the finger down again next frame
        return;
    }
    input.state.pointerPosition.x = x;
}

void CrowdRunnerBot::Frame(engine::ManualInput& input) {
    if (!looked_ && !(looked_ = Look())) return;
    if (tap_.Release(input)) return;
    if (Showing(completePanel_) || Showing(failedPanel_)) {
        input.state.pointerHeld = dragging_ = false;
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (Showing(beginPanel_)) {
        tap_.PressCentre(input, *startButton_);
        waitFrames_ = kReactionFrames;
        return;
    }
    if (Showing(gamingPanel_)) {
        input.state.pointerHeld = dragging_ = false;
        tap_.PressAt(input, {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 3});
        waitFrames_ = kTapEveryFrames - 2;  // pressed on this frame, released on the next
        return;
    }
    int crowd = 0;
    std::from_chars(counter_->text.data(), counter_->text.data() + counter_->text.size(), crowd);
    Steer(input, SteerTarget(crowd));
}

}  // namespace autoplay
