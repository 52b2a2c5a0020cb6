#include "autoplay/RedLightBot.h"

#include "platform/ui/RectTransform.h"
#include "scenes/red_light/RedLightScene.h"

namespace autoplay {

namespace {

constexpr int kReadingFrames = 12;  // 0.2 s at 60 frames per second
/// Where the thumb rests while running: low in the middle of the screen, clear of any control.
constexpr engine::Vector2 kThumbPx{540, 420};

engine::GameObject* FindPath(std::string_view path) {
    size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    engine::Transform* found = root->transform().Find(path.substr(slash + 1));
    return found ? &found->gameObject() : nullptr;
}

bool Showing(const engine::Ref<engine::GameObject>& page) { return page && page->activeInHierarchy(); }

}  // namespace

bool RedLightBot::Look() {
    engine::GameObject* doll = engine::GameObject::Find("Doll");
    engine::GameObject* panel = engine::GameObject::FindWithTag("Panel");
    if (!doll || !panel) return false;
    engine::Transform* head = doll->transform().Find("Head");
    if (!head) return false;
    head_ = &head->gameObject();
    headAway_ = head->localRotation();
    pauseFrames_ = kReadingFrames;
    song_ = doll->GetComponent<engine::AudioSource>();
    startButton_ = FindPath(scenes::red_light::kStartButtonPath);
    tipsButton_ = FindPath(scenes::red_light::kTipsButtonPath);
    if (startButton_) startPage_ = &startButton_->transform().parent()->gameObject();
    if (tipsButton_) tips_ = &tipsButton_->transform().parent()->gameObject();
    engine::Transform& pages = panel->transform();
    if (engine::Transform* win = pages.Find("Win")) winPage_ = &win->gameObject();
    if (engine::Transform* lose = pages.Find("Lose")) losePage_ = &lose->gameObject();
    return true;
}

void RedLightBot::Tap(engine::ManualInput& input, engine::GameObject& target) {
    auto* rect = target.GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Rect screen = rect->ScreenRect();
    input.state.pointerPosition = screen.center();
    input.state.pointerHeld = true;
    pressing_ = true;
}

bool RedLightBot::HeadTurnedAway() const {
    return head_ && engine::Quaternion::Angle(head_->transform().localRotation(), headAway_) < kAwayToleranceDeg;
}

void RedLightBot::Frame(engine::ManualInput& input) {
    if (!looked_ && !(looked_ = Look())) return;
    if (pressing_) {  // finish the tap: the click lands on release
        input.state.pointerHeld = false;
        pressing_ = false;
        pauseFrames_ = kReadingFrames;
        return;
    }
    if (Showing(winPage_) || Showing(losePage_)) {
        input.state.pointerHeld = false;
        return;
    }
    if (pauseFrames_ > 0) {
        --pauseFrames_;
        return;
    }
    if (Showing(startPage_)) return Tap(input, *startButton_);
    if (Showing(tips_)) return Tap(input, *tipsButton_);

    // Green light: the song plays and the head looks away. Anything else: stand still.
    bool green = song_ && song_->isPlaying() && HeadTurnedAway();
    input.state.pointerPosition = kThumbPx;
    input.state.pointerHeld = green;
}

}  // namespace autoplay
