/*
 * Polls the duel's pick count and rewrites the label when it changes; starting from -1 lets a
 * first count of 0 through.
 */
#include "scenes/marbles/HiddenCount.h"

#include <string>

#include "platform/core/GameObject.h"

namespace scenes::marbles {

void HiddenCount::Awake() { label_ = GetComponent<engine::Text>(); }

void HiddenCount::LateUpdate() {
    if (!duel || !label_ || duel->mPlayerPick == shown_) return;
    shown_ = duel->mPlayerPick;
    label_->text = shown_ > 0 ? std::to_string(shown_) + " HIDDEN" : "";
}

}  // namespace scenes::marbles
