/*
 * Turns a pointer click on the platform into the player's last jump and shows the win page in the
 * same call, without waiting for the landing.
 */
#include "levels/glass_bridge/EndClick.h"

#include "flow/MainPanel.h"
#include "flow/PageShow.h"
#include "levels/glass_bridge/JumpGlassController.h"
#include "platform/core/GameObject.h"

void EndClick::Start() {
    player = JumpGlassController::Find();
}

void EndClick::OnPointerClick(engine::PointerEventData& /*event*/) {
    if (!player || !endPos || !player->StandsOnLastRow()) return;
    if (engine::Vector3::Distance(player->transform().position(), endPos->position()) > kReach) return;
    MainPanel* panel = MainPanel::Find();
    if (!panel || player->PlayOver()) return;

    player->SetJump(endPos.get());
    player->canJump = true;
    player->canClick = false;
    // From here PlayOver is true, so a further click stops at the check above.
    SetShown(panel->_win, true);
    player->HideClockFrame();
}
