#include "autoplay/HoneycombBot.h"

#include "autoplay/MainPanelPages.h"
#include "flow/PageShow.h"
#include "scenes/honeycomb/HoneycombScene.h"

namespace autoplay {

namespace {

namespace layout = scenes::honeycomb;

constexpr int kReadingFrames = 12;  // 0.2 s at 60 frames per second
/// Where the thumb rests while carving: low in the middle of the screen, clear of every control.
constexpr engine::Vector2 kThumbPx{540, 420};

template <typename T>
T* ComponentAt(std::string_view path) {
    engine::GameObject* go = FindPath(path);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

bool HoneycombBot::Look() {
    startButton_ = FindPath(layout::kStartButtonPath);
    if (!startButton_) return false;
    begin_ = ParentOf(startButton_);
    complete_ = ParentOf(FindPath(layout::kCompleteNextPath));
    failed_ = ParentOf(FindPath(layout::kFailedRetryPath));
    warning_ = ComponentAt<engine::Image>(layout::kWarningPath);
    release_ = ComponentAt<engine::Image>(layout::kReleasePath);
    pauseFrames_ = kReadingFrames;
    return true;
}

bool HoneycombBot::ResultShowing() const { return Showing(complete_) || Showing(failed_); }

bool HoneycombBot::Warned() const {
    bool flashing = warning_ && warning_->isActiveAndEnabled() && warning_->color.a > 0;
    bool askedToLetGo = release_ && release_->isActiveAndEnabled();
    return flashing || askedToLetGo;
}

void HoneycombBot::Frame(engine::ManualInput& input) {
    if (!looked_ && !(looked_ = Look())) return;
    if (tap_.Release(input)) {
        pauseFrames_ = kReadingFrames;
        return;
    }
    if (ResultShowing()) {
        input.state.pointerHeld = false;
        return;
    }
    if (pauseFrames_ > 0) {
        --pauseFrames_;
        return;
    }
    if (Showing(begin_)) {
        tap_.PressCentre(input, *startButton_);
        return;
    }

    // Carving: hold, and lift the finger for a moment whenever the candy is about to crack.
    input.state.pointerPosition = kThumbPx;
    if (Warned()) liftFrames_ = kLiftFrames;
    if (liftFrames_ > 0) {
        --liftFrames_;
        input.state.pointerHeld = false;
        return;
    }
    input.state.pointerHeld = true;
}

}  // namespace autoplay
