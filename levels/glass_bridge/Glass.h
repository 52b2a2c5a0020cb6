// Glass: one pane of the glass bridge: it takes the player's tap as a jump target, breaks under a
// contestant when it is the breaking pane of its row, and shatters when the level's time runs out.
//
// The pane carries a Renderer (its mesh), a BoxCollider on the layer "Glass" and, as child 0, the
// hidden shattered clone that InitGlassesBridge places under it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class JumpGlassController;

class Glass : public engine::Component {
public:
    bool _isBreak = false;  // set by the layout: the pane breaks when a contestant lands on it
    bool _broken = false;   // it has broken under a contestant

private:
    engine::Ref<JumpGlassController> player;  // the player's jumper, on the object tagged "Player"
    bool boom = true;                         // it can still shatter when the time runs out

public:
    void Start() override;
    void Update() override;

    /// The pane's click handler, for pointer clicks on the pane and for the player's own taps: when
    /// the player may choose and no result page shows, it jumps here. A pointer click obeys the
    /// player's reach (see JumpGlassController::InReach), as a tap does.
    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerClick();
    /// Asks the player to jump here, whatever it may choose now. Nothing in the game calls it; a
    /// scene control may be bound to it.
    void OnClick();

    /// Breaks the pane under a contestant: hides the mesh, takes the collider out, sets `_broken`
    /// and shows the shattered clone, which falls.
    void Break();

private:
    void TimeOver();
    /// Shows the shattered clone and takes the pane itself out of sight and out of the simulation.
    void ShowShattered();
};
