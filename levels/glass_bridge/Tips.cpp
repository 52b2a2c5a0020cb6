#include "levels/glass_bridge/Tips.h"

#include "levels/glass_bridge/JumpGlassController.h"
#include "platform/core/GameObject.h"

void Tips::Start() { targetMesh = target ? target->gameObject().GetComponent<engine::Renderer>() : nullptr; }

void Tips::Update() {
    // A mesh is visible when its renderer is enabled on an active object.
    bool meshVisible = targetMesh && targetMesh->isActiveAndEnabled();
    // A tap during the walk to the start sets canJump but chooses nothing: only a jump from the start counts.
    bool chosen = player && player->canJump && player->IsStartJump();
    gameObject().SetActive(meshVisible && player && !chosen);
}
