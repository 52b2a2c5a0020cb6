// JumpGlassController: the player's contestant on the glass bridge: it walks to the start, flashes
// the safe path once, then jumps to the pane the player taps, row by row, and loses when a pane
// breaks under it or it falls.
//
// On the object tagged "Player", with a Rigidbody (the jump's arc comes from an upward impulse)
// and an Animator whose states are tagged "Stand" and "Jump". Nothing plays before the panel's
// startGame, and no tap chooses a jump once a result page shows.
#pragma once

#include <string_view>
#include <vector>

#include "flow/MainPanel.h"
#include "flow/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"

class Glass;

class JumpGlassController : public engine::Component {
public:
    /// Once at the start, a tap chooses only a pane closer than this to the contestant, world units.
    static constexpr float kReach = 3;

private:
    engine::Ref<engine::Animator> anima;  // the first animator on the contestant or below it
    float jumpSpeed = 0.05f;              // fraction of the way to the target covered per physics step
    engine::Ref<engine::Transform> jumpTar;  // the pane or finishing spot jumped to

public:
    bool canJump = false;   // a target is chosen: the contestant is drawn toward it every physics step
    bool canClick = true;   // a tap may choose the next target

private:
    engine::Ref<engine::Rigidbody> rigi;
    engine::Ref<MainPanel> panel;  // the level's result panel, tagged "Panel"
    bool isStartJump = false;      // standing at the start position: jumps are allowed
    bool doMove = true;            // still walking to the start position
    // A pane broke under the contestant: it falls, and never taps or jumps again. The pane's
    // collider is gone, so no collision exit comes to take canClick back.
    bool fallen = false;
    engine::Ref<Glass> standingOn;  // the whole pane the contestant landed on and still touches

public:
    engine::Ref<engine::Transform> startPos;      // in front of row 0
    std::vector<engine::Material> normalColor;    // a pane's normal look
    std::vector<engine::Material> tipColor;       // a pane's look while the safe path is flashed
    engine::Ref<Timer> timer;                     // the level clock; its parent is the clock's frame

    bool IsStartJump() const { return isStartJump; }

    /// Starts a jump toward `target` once the contestant is at the start; ignored before, and
    /// once it has fallen.
    void SetJump(engine::Transform* target);
    /// Standing on a pane of the bridge's last row that still holds: the only place the finishing
    /// jump starts from (not in mid-air toward that row).
    bool StandsOnLastRow() const;
    /// Hides the clock's frame, the parent of `timer`, when the level is won or lost.
    void HideClockFrame();
    /// Whether a tap may choose `glass`: before the start anything (SetJump ignores it then), after
    /// it only a pane less than kReach from the contestant.
    bool InReach(const Glass& glass) const;
    /// A result page shows: play is over, and no tap or click chooses a jump any more.
    bool PlayOver() const;
    /// Taps that could have chosen but hit a pane out of reach, and the last pane they hit: the
    /// screen answers each with a "too far" cue.
    int OutOfReachTaps() const { return outOfReachTaps; }
    Glass* LastOutOfReach() const { return lastOutOfReach.get(); }

    /// The player's jumper: the JumpGlassController on the object tagged "Player", or null.
    static JumpGlassController* Find();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;

private:
    void StartToJump();
    engine::Routine ShowTrueGlass();
    void ClickGlass();
    void JumpLogic();
    void CheckDie();
    /// The lose page, the clock's frame hidden.
    void Lose();
    /// The tag of the animator's current state is `tag`.
    bool StateIs(std::string_view tag) const;

    engine::LayerMask glassMask;  // the layer "Glass", looked up once
    int outOfReachTaps = 0;
    engine::Ref<Glass> lastOutOfReach;
};
