/*
 * Finds two child objects once, then on a timer swaps which of them is shown.
 */
#include "levels/tug_of_war/ClickHint.h"

#include "flow/PageShow.h"
#include "platform/core/Time.h"

namespace TugOfWar {

void ClickHint::Start() {
    auto child = [this](const char* name) -> engine::GameObject* {
        engine::Transform* found = transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    };
    mThumb00 = child("thumb0");
    mThumb01 = child("thumb1");
    mTime = engine::Time::time();
}

void ClickHint::Update() {
    if (engine::Time::time() - mTime <= kBlinkSec) return;
    mTime = engine::Time::time();
    // mThumb starts false, so the first swap hides thumb0 and shows thumb1.
    SetShown(mThumb00, mThumb);
    SetShown(mThumb01, !mThumb);
    mThumb = !mThumb;
}

}  // namespace TugOfWar
