/*
 * Turns the player's taps into jumps across the bridge and decides when the contestant has lost.
 * Physics steps walk it to the start position, where the safe path is flashed, and carry out the
 * jumping; frames read taps and check for a fall. A tap goes through the pane's own click handler,
 * not straight to SetJump. The flag canClick ties the two sides together: collisions and the
 * animator's state set it, and ClickGlass obeys it. Nothing runs until the panel reports that the
 * game has started.
 */
#include "levels/glass_bridge/JumpGlassController.h"

#include "flow/PageShow.h"
#include "framework/Main.h"
#include "levels/glass_bridge/Glass.h"
#include "levels/glass_bridge/JumperSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kFlashStepSec = 0.1f;
constexpr float kTapRayLength = 40;     // world units from the camera
constexpr float kFallenBelowY = -0.1f;  // world height under which the contestant has fallen

// Replaces the mesh's whole material list; a pane that is gone or has no Renderer is skipped.
void Paint(const engine::Ref<Glass>& pane, const std::vector<engine::Material>& look) {
    if (auto* mesh = pane ? pane->GetComponent<engine::Renderer>() : nullptr) mesh->materials = look;
}

}  // namespace

JumpGlassController* JumpGlassController::Find() {
    engine::GameObject* go = engine::GameObject::FindWithTag("Player");
    return go ? go->GetComponent<JumpGlassController>() : nullptr;
}

void JumpGlassController::Start() {
    anima = GetComponentInChildren<engine::Animator>();
    rigi = GetComponent<engine::Rigidbody>();
    panel = MainPanel::Find();
    glassMask = engine::LayerMask::GetMask({"Glass"});
}

void JumpGlassController::FixedUpdate() {
    if (!panel || !panel->startGame || fallen) return;
    StartToJump();
    JumpLogic();
    // Leaving any collider clears canClick, so standing has to give it back here, even when no new
    // collision comes.
    if (StateIs("Stand")) canClick = true;
}

void JumpGlassController::Update() {
    if (!panel || !panel->startGame) return;
    // Once a result page shows, play is over: a tap on the page must not jump back onto the bridge.
    if (!PlayOver()) ClickGlass();
    // Checked even after a result page shows, so a contestant dropping through a broken pane is
    // still caught and this component switched off.
    CheckDie();
}

void JumpGlassController::StartToJump() {
    if (!doMove || !startPos) return;
    if (JumperSteps::WalkToward(transform(), startPos->position(), anima.get())) {
        isStartJump = true;
        // Ends the walk, so the arrival steps and the path's flash run once for each time doMove
        // is set.
        doMove = false;
        canJump = false;
        if (anima) anima->SetBool("isRun", false);
        StartCoroutine(ShowTrueGlass());
    }
}

engine::Routine JumpGlassController::ShowTrueGlass() {
    // By index: the list is Main's, and the wait may outlast any iterator.
    auto& path = Main::Instance().TrueGroups();
    // Panes light up one by one and are restored in the same order. With 5 safe panes the first is
    // lit at 0 s and restored at about 0.5 s, so each stays lit for about half a second and the
    // whole show takes about 1 s.
    for (size_t i = 0; i < path.size(); ++i) {
        Paint(path[i], tipColor);
        co_await engine::WaitForSeconds(kFlashStepSec);
    }
    for (size_t i = 0; i < path.size(); ++i) {
        Paint(path[i], normalColor);
        co_await engine::WaitForSeconds(kFlashStepSec);
    }
}

void JumpGlassController::ClickGlass() {
    if (!engine::Input::GetMouseButtonDown(0) || !canClick) return;
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 at = engine::Input::mousePosition();
    // Only a pane the view shows can be tapped: not through a letterbox band around it.
    if (!camera || !engine::Screen::Contains({at.x, at.y})) return;
    engine::RaycastHit hit;
    // The mask limits the ray to the "Glass" layer, so objects on other layers in front of a pane
    // do not block the tap.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(at), hit, kTapRayLength, glassMask)) return;
    Glass* glass = hit.collider->GetComponent<Glass>();
    if (!glass) return;
    if (InReach(*glass)) {
        glass->OnPointerClick();
    } else {
        // Only taps that hit a pane too far away are counted; a tap that misses the glass leaves
        // both fields alone.
        ++outOfReachTaps;
        lastOutOfReach = glass;
    }
}

bool JumpGlassController::PlayOver() const {
    return panel && (Showing(panel->_win) || Showing(panel->_lose));
}

// Before the start position is reached every pane counts as in reach, but SetJump ignores requests
// until then, so no early jump results.
bool JumpGlassController::InReach(const Glass& glass) const {
    return !isStartJump || engine::Vector3::Distance(glass.transform().position(), transform().position()) < kReach;
}

void JumpGlassController::SetJump(engine::Transform* target) {
    if (!isStartJump || fallen) return;
    jumpTar = target;
    JumperSteps::Jump(anima.get(), rigi.get());
}

void JumpGlassController::JumpLogic() {
    if (!canJump || !isStartJump) return;
    JumperSteps::PullToward(transform(), jumpTar.get(), jumpSpeed);
    if (StateIs("Stand")) canClick = true;
    if (StateIs("Jump")) canClick = false;
}

void JumpGlassController::OnCollisionEnter(engine::Collision& collision) {
    Glass* glass = collision.gameObject().GetComponent<Glass>();
    if (glass && glass->_isBreak) {
        // Set before canClick is worked out at the end, so landing on a breaking pane leaves
        // tapping off. Landing on anything else, glass or not, turns it on.
        fallen = true;
        canJump = false;
        if (anima) anima->SetTrigger("Die");
        glass->Break();
        Lose();
    } else if (glass) {
        standingOn = glass;
    }
    canClick = !fallen;
}

void JumpGlassController::OnCollisionExit(engine::Collision& collision) {
    canClick = false;
    // Cleared only when the object left is the pane stood on. If the landing on the next pane is
    // reported before the exit from the last one, the new pane is kept.
    if (standingOn == collision.gameObject().GetComponent<Glass>()) standingOn = nullptr;
}

bool JumpGlassController::StandsOnLastRow() const {
    if (fallen || !standingOn || !StateIs("Stand")) return false;
    auto* shape = standingOn->GetComponent<engine::Collider>();
    if (!shape || !shape->enabled()) return false;  // shattered under the contestant
    engine::Transform* row = standingOn->transform().parent();
    engine::Transform* bridge = row ? row->parent() : nullptr;
    // Relies on panes being children of rows and rows children of the bridge. With 5 rows, only a
    // pane whose parent is child 4 passes.
    return bridge && bridge->GetChild(bridge->childCount() - 1) == row;
}

// Also catches a contestant that falls without touching a breaking pane. After a break Lose runs a
// second time here, which only shows the same page and hides the frame again. Disabling the
// component stops Update, so this happens once.
void JumpGlassController::CheckDie() {
    if (transform().position().y >= kFallenBelowY) return;
    if (anima) anima->SetTrigger("Die");
    Lose();
    set_enabled(false);
}

void JumpGlassController::Lose() {
    if (panel) SetShown(panel->_lose, true);
    HideClockFrame();
}

void JumpGlassController::HideClockFrame() {
    if (timer) timer->HideFrame();
}

bool JumpGlassController::StateIs(std::string_view tag) const { return JumperSteps::StateIs(anima.get(), tag); }
