/*
 * Keeps the pile as a fixed list of anchors and derives all occupancy from their children, with no
 * separate count to maintain. Awake builds the list and fills its front; every later query or
 * change walks it, from the front to find or fill and from the back to remove.
 */
#include "levels/marbles/MarbleMgr.h"

#include <algorithm>

#include "levels/marbles/Marble.h"
#include "platform/core/GameObject.h"

namespace GuessTheNumber {

void MarbleMgr::Awake() {
    mMarbleRoot = transform().Find("MarbleRoot");
    mMarblePos.reserve(kMostMarbles);
    if (mMarbleRoot)
        for (engine::Transform* anchor : mMarbleRoot->children()) mMarblePos.push_back(anchor);
    // Limited by the anchors present: with 7 of them, 7 marbles are placed.
    const int starting = std::min(kStartingMarbles, static_cast<int>(mMarblePos.size()));
    for (int i = 0; i < starting; ++i) PlaceMarble(*mMarblePos[static_cast<size_t>(i)]);
}

void MarbleMgr::PlaceMarble(engine::Transform& anchor) {
    engine::GameObject* go = engine::Instantiate(mMarble);
    if (!go) return;
    if (auto* marble = go->GetComponent<Marble>()) {
        marble->Active();
        marble->SetFistGoal(mTheFist.get());
    }
    go->transform().set_position(anchor.position());
    go->transform().SetParent(&anchor, true);
}

void MarbleMgr::SetFrozen(bool frozen) {
    // Searches below this object only, so marbles already moved to a fist holder elsewhere keep
    // their state.
    for (Marble* marble : GetComponentsInChildren<Marble>()) frozen ? marble->Freez() : marble->Active();
}

void MarbleMgr::FreezAll() { SetFrozen(true); }

void MarbleMgr::UnFreezAll() { SetFrozen(false); }

std::vector<engine::Ref<engine::Transform>> MarbleMgr::FirstAnchors(int num, bool occupied) const {
    std::vector<engine::Ref<engine::Transform>> found;
    // A negative num would become a huge size once converted, so it is raised to 0; the loop then
    // returns an empty list.
    found.reserve(static_cast<size_t>(std::max(num, 0)));
    for (const auto& anchor : mMarblePos) {
        if (static_cast<int>(found.size()) >= num) break;
        if (anchor && (anchor->childCount() > 0) == occupied) found.push_back(anchor);
    }
    return found;
}

std::vector<engine::Ref<engine::Transform>> MarbleMgr::GetNearPos(int num) const { return FirstAnchors(num, false); }

std::vector<engine::Ref<engine::Transform>> MarbleMgr::GetNearBall(int num) const { return FirstAnchors(num, true); }

// Stops silently when no empty anchor is left, even if num is not used up.
void MarbleMgr::Gain(int num) {
    for (const auto& anchor : mMarblePos) {
        if (num <= 0) break;
        if (!anchor || anchor->childCount() > 0) continue;
        PlaceMarble(*anchor);
        --num;
    }
}

// Works from the back: with the first ten anchors occupied, Spend(2) removes the marbles of the
// tenth and the ninth.
void MarbleMgr::Spend(int num) {
    for (auto it = mMarblePos.rbegin(); it != mMarblePos.rend() && num > 0; ++it) {
        if (!*it || (*it)->childCount() == 0) continue;
        engine::Destroy(&(*it)->GetChild(0)->gameObject());
        --num;
    }
}

}  // namespace GuessTheNumber
