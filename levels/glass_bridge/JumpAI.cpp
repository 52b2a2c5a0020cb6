/*
 * Runs a computer contestant from its release to its winning spot or its fall. Physics steps drive
 * the walk to the start and the jumps, while frames drive the fall check and the final walk.
 * Contestants share what they learn through Main's AiChoice list: a landing on a holding pane adds
 * that pane, and TargetTrans reads the list by row number for those who follow. Panes already
 * broken steer the choice as well.
 */
#include "levels/glass_bridge/JumpAI.h"

#include <algorithm>

#include "framework/Main.h"
#include "levels/glass_bridge/Glass.h"
#include "levels/glass_bridge/JumperSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"

namespace {

constexpr int kWinningSpots = 4;

engine::Transform* Named(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? &go->transform() : nullptr;
}

// Null when the row has too few panes or the child carries no Glass.
Glass* PaneOf(engine::Transform& row, int pane) {
    return pane < row.childCount() ? row.GetChild(pane)->gameObject().GetComponent<Glass>() : nullptr;
}

}  // namespace

void JumpAI::Start() {
    startPos = Named("StartPos");
    rigi = GetComponent<engine::Rigidbody>();
    // Placed standing on the start platform, a contestant waits there still until its turn: it
    // need not be simulated standing for the two seconds a body takes to fall asleep.
    if (rigi) rigi->Sleep();
    anima = GetComponentInChildren<engine::Animator>();
    if (engine::Transform* bridge = Named("GlassBridge"))
        for (engine::Transform* row : bridge->children()) glassGroup.push_back(row);
    panel = MainPanel::Find();
    winIndex = engine::Random::Range(0, kWinningSpots);

    endPos = Named("EndPos");
    engine::Transform* spots = Named("WinPos");
    // With fewer spots than the number drawn there is no winning spot, and MoveWin then does
    // nothing.
    winSpot = spots && winIndex < spots->childCount() ? spots->GetChild(winIndex) : nullptr;
}

void JumpAI::Update() {
    CheckDie();
    MoveWin();
}

void JumpAI::FixedUpdate() {
    if (panel && panel->startGame) HumanLogic();
}

// Nothing moves until the group sets isMine. After that the contestant walks on each physics step
// until it reaches the start, and from then on the walk is skipped.
void JumpAI::HumanLogic() {
    if (!isMine) return;
    if (isStartPos) {
        canJump = true;
        JumpLogic();
        return;
    }
    MoveToStartPos();
    if (canJump) JumpLogic();
}

void JumpAI::MoveToStartPos() {
    if (!startPos) return;
    if (JumperSteps::WalkToward(transform(), startPos->position(), anima.get())) {
        isStartPos = true;
        if (anima) anima->SetBool("isRun", false);
    }
}

void JumpAI::JumpLogic() {
    if (_isWin) return;
    // The target is picked once, as the jump begins, and kept in jumpTar, so the pull in the air
    // holds to one pane even if the row changes meanwhile. The delay runs from the start of a
    // jump, so its 2 seconds include the flight.
    if (jumpDelay <= 0 && StateIs("Stand")) {
        jumpTar = TargetTrans(target);
        ++target;
        if (_isWin) {
            moveWin = true;
            return;
        }
        JumperSteps::Jump(anima.get(), rigi.get());
        jumpDelay = kJumpIntervalSec;
    }
    jumpDelay -= engine::Time::deltaTime();
    if (StateIs("Jump")) JumperSteps::PullToward(transform(), jumpTar.get(), jumpSpeed);
}

// With 5 rows, calls 0 to 4 give panes and call 5 gives the finishing platform. Call 6 sets
// _isWin, which makes JumpLogic start the final walk instead of another jump.
engine::Transform* JumpAI::TargetTrans(int i) {
    int rows = static_cast<int>(glassGroup.size());
    if (i > rows) _isWin = true;
    if (i >= rows) return endPos.get();
    engine::Transform* row = glassGroup[static_cast<size_t>(i)].get();
    if (!row) return nullptr;
    Glass* pane0 = PaneOf(*row, 0);
    Glass* pane1 = PaneOf(*row, 1);
    if (!pane0 || !pane1) return pane0 ? &pane0->transform() : pane1 ? &pane1->transform() : nullptr;

    if (!pane0->_broken && !pane1->_broken) {
        auto& remembered = Main::Instance().AiChoice();
        // Entry i is taken as row i's pane, which holds only while the list has one pane per row,
        // in row order.
        if (static_cast<int>(remembered.size()) > i) return remembered[static_cast<size_t>(i)].get();
        return engine::Random::Range(0, 2) == 0 ? &pane0->transform() : &pane1->transform();
    }
    // One pane broken: the other. Both broken: pane 0, and the fall.
    return pane0->_broken && !pane1->_broken ? &pane1->transform() : &pane0->transform();
}

void JumpAI::OnCollisionEnter(engine::Collision& collision) {
    Glass* glass = collision.gameObject().GetComponent<Glass>();
    if (!glass) return;
    // A breaking pane is not added to the list; its _broken flag is what sends later contestants
    // to the other pane.
    if (glass->_isBreak) {
        canJump = false;
        if (anima) anima->SetTrigger("Die");
        glass->Break();
        return;
    }
    auto& remembered = Main::Instance().AiChoice();
    engine::Ref<engine::Transform> pane = &glass->transform();
    // A pane goes in once only. If row 0's pane were added twice, the second entry would sit at
    // index 1 and be taken for row 1's pane.
    if (std::find(remembered.begin(), remembered.end(), pane) == remembered.end()) remembered.push_back(pane);
}

void JumpAI::CheckDie() {
    if (isDead || transform().localPosition().y >= kFallenBelowLocalY) return;
    canJump = false;
    if (anima) anima->SetTrigger("Die");
    isDead = true;
}

void JumpAI::MoveWin() {
    if (!moveWin || !winSpot) return;
    // One walking step per frame here, not per physics step.
    if (JumperSteps::WalkToward(transform(), winSpot->position(), anima.get())) {
        isStartPos = true;
        if (anima) {
            anima->SetBool("isRun", false);
            anima->SetBool("isWin", true);
        }
    }
}

bool JumpAI::StateIs(std::string_view tag) const { return JumperSteps::StateIs(anima.get(), tag); }
