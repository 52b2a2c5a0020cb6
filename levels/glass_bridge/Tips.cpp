#include "levels/glass_bridge/Tips.h"

#include "levels/glass_bridge/JumpGlassController.h"
#include "platform/core/GameObject.h"

void Tips::Start() { targetMesh = target ? target->gameObject().GetComponent<engine::Renderer>() : nullptr; }

void Tips::Update() {
    // A mesh is visible when its renderer is enabled on an active object.
    bool meshVisible = targetMesh && targetMesh->isActiveAndEnabled();
    gameObject().SetActive(meshVisible && player && !player->canJump);
}
