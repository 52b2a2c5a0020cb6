// JumpAI: one computer contestant on the glass bridge: once released it walks to the start and
// jumps row by row, taking a pane an earlier contestant landed on, the only whole pane of a row, or
// else one at random; across, it jumps onto the finishing platform and walks to a winning spot.
//
// Added at run time by HumanController2, so it has no scene-set fields. It finds "StartPos",
// "GlassBridge", "EndPos", "WinPos" by name and the panel by the tag "Panel".
#pragma once

#include <vector>

#include "flow/MainPanel.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

class JumpAI : public engine::Component {
public:
    static constexpr float kJumpIntervalSec = 2;
    /// Local height (relative to the group) under which a contestant has fallen.
    static constexpr float kFallenBelowLocalY = -3.6f;

private:
    engine::Ref<engine::Transform> startPos;  // "StartPos"

public:
    bool isMine = false;  // released by the group

private:
    bool isStartPos = false;  // reached the start position
    engine::Ref<engine::Animator> anima;
    engine::Ref<engine::Transform> jumpTar;
    engine::Ref<engine::Rigidbody> rigi;
    float jumpSpeed = 0.05f;  // fraction of the way to the target covered per physics step in the air
    bool canJump = false;     // the jumping logic runs; set every physics step once at the start
    float jumpDelay = 0;      // seconds until the next jump may begin
    int target = 0;           // the next row; the row count means the finishing platform
    std::vector<engine::Ref<engine::Transform>> glassGroup;  // the rows of "GlassBridge", in order
    bool _isWin = false;      // crossed
    engine::Ref<MainPanel> panel;
    bool isDead = false;      // fell below the bridge
    bool moveWin = false;     // walking to the winning spot
    int winIndex = 0;         // which of the four winning spots, drawn at start

public:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collision& collision) override;

    /// The jump target for row `i`: a pane of the row, or "EndPos" past the last row (and the
    /// crossing counts as won one call after that).
    engine::Transform* TargetTrans(int i);

private:
    void HumanLogic();
    void MoveToStartPos();
    void JumpLogic();
    void CheckDie();
    void MoveWin();
    bool StateIs(std::string_view tag) const;

    // Found once at start: they live as long as the scene.
    engine::Ref<engine::Transform> endPos;   // "EndPos"
    engine::Ref<engine::Transform> winSpot;  // child winIndex of "WinPos"
};
