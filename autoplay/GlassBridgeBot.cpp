/*
 * Crosses the bridge by learning from the scene which pane of each row holds, then tapping that
 * pane. Look gathers the objects once; from then on Watch records what it sees in each row's safe
 * value, and Frame reads that value to choose the next tap. Rows count from 0 in the order of the
 * bridge's children, with -1 for the start, so the next target is always one more than the row
 * stood on, and the number after the last row means the finishing platform.
 */
#include "autoplay/GlassBridgeBot.h"

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace autoplay {

namespace {

constexpr float kStandsOnPaneWithinY = 0.3f;  // world units between the feet and the pane's top
constexpr float kAtStartWithin = 0.5f;        // world units from "StartPos"

/// Points of the finishing platform's top to try, relative to its landing spot.
constexpr engine::Vector3 kPlatformOffsets[] = {{0, 0, 0.8f}, {-1.2f, 0, 0.8f}, {1.2f, 0, 0.8f}, {0, 0, 2}};

}  // namespace

bool GlassBridgeBot::Look() {
    engine::GameObject* bridge = engine::GameObject::Find("GlassBridge");
    player_ = engine::GameObject::FindWithTag("Player");
    startPos_ = engine::GameObject::Find("StartPos");
    engine::GameObject* end = engine::GameObject::Find("EndPlatform");
    engine::GameObject* group = engine::GameObject::Find("Humans");
    endPos_ = engine::GameObject::Find("EndPos");
    if (!bridge || !player_ || !startPos_ || !endPos_ || !end || !group || !pages_.Find()) return false;
    platform_ = end;
    playerPose_ = player_->GetComponent<engine::Animator>();

    for (engine::Transform* child : group->transform().children())
        humans_.push_back({&child->gameObject(), child->gameObject().GetComponent<engine::Animator>()});
    for (engine::Transform* row : bridge->transform().children()) {
        if (row->childCount() < 2) return false;
        Row known;
        for (int p = 0; p < 2; ++p) {
            engine::GameObject& pane = row->GetChild(p)->gameObject();
            known.panes[p] = &pane;
            known.meshes[p] = pane.GetComponent<engine::Renderer>();
            if (!known.meshes[p]) return false;
            known.normalLook[p] = known.meshes[p]->material();  // before any flash
            // The scale is taken as the pane's full size: a pane at y 5 with a y scale of 0.2 has
            // its upper face at 5.1.
            known.halfSize[p] = pane.transform().lossyScale() * 0.5f;
            known.top[p] = pane.transform().position() + engine::Vector3{0, known.halfSize[p].y, 0};
        }
        rows_.push_back(known);
    }
    waitFrames_ = kReactionFrames;
    return true;
}

bool GlassBridgeBot::Standing(const engine::Ref<engine::Animator>& contestant) {
    return contestant && contestant->currentStateTag() == "Stand";
}

// Compares the feet with the stored boxes, so it also works for a pane that has since broken. The
// height limit keeps out a contestant in mid-jump: over a top at 5.1, feet at 5.2 count and feet
// at 5.9 do not. On false, row and pane keep their old values.
bool GlassBridgeBot::PaneUnder(engine::Vector3 feet, int& row, int& pane) const {
    for (size_t r = 0; r < rows_.size(); ++r)
        for (int p = 0; p < 2; ++p) {
            engine::Vector3 top = rows_[r].top[p], half = rows_[r].halfSize[p];
            if (std::fabs(feet.x - top.x) <= half.x && std::fabs(feet.z - top.z) <= half.z &&
                std::fabs(feet.y - top.y) < kStandsOnPaneWithinY) {
                row = static_cast<int>(r);
                pane = p;
                return true;
            }
        }
    return false;
}

void GlassBridgeBot::Watch() {
    for (Row& row : rows_) {
        if (row.safe >= 0 || !row.meshes[0] || !row.meshes[1]) continue;
        bool shown[2] = {row.meshes[0]->enabled(), row.meshes[1]->enabled()};
        for (int p = 0; p < 2; ++p) {
            if (shown[p] && !(row.meshes[p]->material() == row.normalLook[p])) row.safe = p;  // it lights up
            // Needs the other pane still visible: with both hidden, nothing can be told about the
            // row.
            if (!shown[p] && shown[1 - p]) row.safe = 1 - p;  // the other one broke under someone
        }
    }
    for (Human& human : humans_) {
        if (!human.body || !human.body->activeInHierarchy()) continue;
        const engine::Transform& feet = human.body->transform();
        // The pane search is repeated only after the contestant has moved; a stamp of 0 means it
        // has not been done yet. The pose is still tested every frame below, because a contestant
        // may begin to stand without moving any further.
        if (human.seenAtStamp == 0 || feet.ChangedSince(human.seenAtStamp)) {
            human.overPane = PaneUnder(feet.position(), human.row, human.pane);
            human.seenAtStamp = engine::Transform::LatestPoseStamp();
        }
        if (human.overPane && Standing(human.pose)) rows_[static_cast<size_t>(human.row)].safe = human.pane;
    }
}

int GlassBridgeBot::RowUnderPlayer() const {
    int row = 0, pane = 0;
    // Panes are tried before the start position, and a contestant in the air matches neither,
    // which gives -2.
    if (PaneUnder(player_->transform().position(), row, pane)) return row;
    if (engine::Vector3::Distance(player_->transform().position(), startPos_->transform().position()) < kAtStartWithin)
        return -1;
    return -2;
}

bool GlassBridgeBot::PlatformPoint(engine::Vector2& screen) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !endPos_) return false;
    for (engine::Vector3 offset : kPlatformOffsets) {
        engine::Vector3 px = camera->WorldToScreenPoint(endPos_->transform().position() + offset);
        // A point behind the camera has no usable screen position.
        if (px.z <= 0) continue;
        engine::RaycastHit hit;
        // The first thing the ray hits must be the platform itself; if something else is in front,
        // the next offset is tried. The output is written only on success.
        if (engine::Physics::Raycast(camera->ScreenPointToRay(px), hit, camera->farClipPlane) &&
            &hit.collider->gameObject() == platform_.get()) {
            screen = {px.x, px.y};
            return true;
        }
    }
    return false;
}

void GlassBridgeBot::Frame(engine::ManualInput& input) {
    if (!looked_ && !(looked_ = Look())) return;
    // Runs before the early returns below, so a flash or a broken pane is noticed even while a
    // page is up or a tap is being released.
    Watch();
    if (tap_.Release(input)) return;
    if (pages_.ResultShowing()) return;
    if (WaitThenPressNext(input, tap_, pages_, waitFrames_, kReactionFrames)) return;

    // On the bridge: wait until the contestant stands somewhere known, and a moment more.
    int row = RowUnderPlayer();
    // The pause is set anew on each unsettled frame, so it counts from the moment the contestant
    // comes to rest.
    if (row == -2 || !Standing(playerPose_)) {
        waitFrames_ = kReactionFrames;
        return;
    }
    // After a tap from row 2, the next 29 frames that get here still on row 2 do nothing, and the
    // 30th taps again. Reaching another row skips this wait.
    if (row == tappedFromRow_ && ++sinceTap_ < kRetryFrames) return;  // that tap's jump may still come

    int next = row + 1;
    engine::Vector2 screen;
    // With 5 rows, the start (-1) leads to row 0, and row 4 leads to 5, the platform.
    if (next == static_cast<int>(rows_.size())) {
        if (!PlatformPoint(screen)) return;
    } else {
        const Row& ahead = rows_[static_cast<size_t>(next)];
        if (ahead.safe < 0) return;  // not seen yet: keep watching the others cross
        const engine::Ref<engine::GameObject>& pane = ahead.panes[static_cast<size_t>(ahead.safe)];
        engine::Camera* camera = engine::Camera::main();
        if (!pane || !camera) return;
        engine::Vector3 px = camera->WorldToScreenPoint(pane->transform().position());
        screen = {px.x, px.y};
    }
    tap_.PressAt(input, screen);
    // Set only after a real press, so a frame that found no target does not restart the retry
    // count.
    tappedFromRow_ = row;
    sinceTap_ = 0;
}

}  // namespace autoplay
