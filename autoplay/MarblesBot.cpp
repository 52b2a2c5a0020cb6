/*
 * Plays the marbles duel from what the screen shows, making at most one press a frame through a
 * shared tapper. Frame drives it: it repeats Look until the scene is complete, then releases the
 * last tap, resets the turn's state when the prompt changes, lets the page controls go first, and
 * hands over to Call or Hide. Both read the player's count off the HUD and ask the solved odds
 * what to do. One wait counter, set after a decision and run down in Frame, spaces the actions.
 */
#include "autoplay/MarblesBot.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "autoplay/MainPanelPages.h"
#include "flow/PageShow.h"
#include "platform/render/Camera.h"
#include "scenes/marbles/MarblesScene.h"

namespace autoplay {

namespace {

namespace layout = scenes::marbles;

constexpr float kRestsWithin = 0.01f;  // world units from its anchor: the marble lies still there

}  // namespace

bool MarblesBot::Look() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::GameObject* root = FindPath(layout::kMarbleRootPath);
    guess_ = FindPath(layout::kGuessPromptPath);
    choose_ = FindPath(layout::kChoosePromptPath);
    odd_ = FindPath(layout::kMyOddPath);
    even_ = FindPath(layout::kMyEvenPath);
    ok_ = FindPath(layout::kMyOkPath);
    pressingHand_ = FindPath("GameMgr/HandMgr/myself/mybeat");
    playerCount_ = TextAt(canvas, layout::kPlayerCountPath);
    enemyCount_ = TextAt(canvas, layout::kEnemyCountPath);
    if (!root || !guess_ || !choose_ || !odd_ || !even_ || !ok_ || !pressingHand_ || !playerCount_ || !enemyCount_ ||
        !pages_.Find())
        return false;
    // Filled only once everything else is found, so failed attempts, repeated each frame, leave no
    // duplicate anchors.
    for (engine::Transform* anchor : root->transform().children()) anchors_.push_back(anchor);
    waitFrames_ = kReactionFrames;
    return true;
}

MarblesBot::Prompt MarblesBot::ShownPrompt() const {
    if (Showing(guess_)) return Prompt::Guess;
    if (Showing(choose_)) return Prompt::Choose;
    return Prompt::None;
}

int MarblesBot::Read(const engine::Ref<engine::Text>& count) {
    if (!count) return -1;
    const std::string& text = count->text;
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12" gives 12, while "12 x" or an empty text gives -1.
    return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

bool MarblesBot::PressObject(engine::ManualInput& input, const engine::GameObject& object) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 px = camera->WorldToScreenPoint(object.transform().position());
    // A depth of zero or less is not in front of the camera, so its x and y would not be a place
    // to press.
    if (px.z <= 0) return false;
    tap_.PressAt(input, {px.x, px.y});
    return true;
}

void MarblesBot::Call(engine::ManualInput& input) {
    if (called_ || !Showing(odd_) || !Showing(even_)) return;
    const int mine = Read(playerCount_);
    if (mine < 0) return;
    // The call counts as made only if the press went out; otherwise the next frame tries again.
    if (PressObject(input, odds_.CallOdd(mine) ? *odd_ : *even_)) {
        called_ = true;
        waitFrames_ = kReactionFrames;
    }
}

engine::GameObject* MarblesBot::RestingMarble() const {
    for (const auto& anchor : anchors_) {
        if (!anchor || anchor->childCount() == 0) continue;
        engine::GameObject& marble = anchor->GetChild(0)->gameObject();
        const bool tried = std::any_of(tried_.begin(), tried_.end(), [&](auto& t) { return t.get() == &marble; });
        if (!tried && marble.activeInHierarchy() &&
            engine::Vector3::Distance(marble.transform().position(), anchor->position()) < kRestsWithin)
            return &marble;
    }
    return nullptr;
}

void MarblesBot::Hide(engine::ManualInput& input) {
    if (confirmed_ || !Showing(ok_)) return;
    if (pressedMarble_) {
        // The frame after the press goes to releasing the tap and never gets here, so with 3 the
        // check falls on the fourth frame after the press.
        if (++sincePress_ < kPickShowsFrames) return;
        const bool taken = !pressedMarble_->activeInHierarchy() || pressedMarble_->transform().parent() != pressedFrom_.get();
        hidden_ += taken ? 1 : 0;
        pressedMarble_ = nullptr;
    }
    // Zero means not chosen yet, which works because the odds advise at least 1. The count is read
    // once a turn, so the target stays put while marbles leave the pile.
    if (hideTarget_ == 0) {
        const int mine = Read(playerCount_);
        if (mine < 0) return;
        hideTarget_ = odds_.Hide(mine);
    }
    if (hidden_ < hideTarget_)
        if (engine::GameObject* marble = RestingMarble()) {
            if (PressObject(input, *marble)) {
                // Remembered even if it turns out not to be taken, so the next pick moves on to
                // another marble.
                tried_.push_back(marble);
                pressedMarble_ = marble;
                pressedFrom_ = marble->transform().parent();
                sincePress_ = 0;
            }
            return;
        }
    // Enough hidden, or no marble left that can be taken: confirm what is in the fist.
    if (hidden_ == 0) {  // none taken yet: look at the pile again in a moment
        tried_.clear();
        waitFrames_ = kReactionFrames;
        return;
    }
    if (PressObject(input, *ok_)) {
        confirmed_ = true;
        waitFrames_ = kReactionFrames;
    }
}

void MarblesBot::Frame(engine::ManualInput& input) {
    if (!looked_ && !(looked_ = Look())) return;
    // Comes before the result check, so a tap is let go even if a result page has just appeared.
    if (tap_.Release(input)) return;
    if (pages_.ResultShowing()) return;

    const Prompt prompt = ShownPrompt();
    // No prompt counts as a change too, so two turns of the same kind with a gap between them each
    // start afresh.
    if (prompt != turn_) {  // a new turn: look at it for a moment first
        turn_ = prompt;
        called_ = confirmed_ = false;
        hideTarget_ = hidden_ = 0;
        tried_.clear();
        pressedMarble_ = nullptr;
        waitFrames_ = kReactionFrames;
    }
    if (WaitThenPressNext(input, tap_, pages_, waitFrames_, kReactionFrames)) return;
    if (prompt == Prompt::Guess) Call(input);
    if (prompt == Prompt::Choose) Hide(input);
}

}  // namespace autoplay
