/*
 * Turns keyboard state into rigidbody velocity, jump forces and animator parameters once per
 * frame. The ground test comes first because walking, strafing and jumping all depend on it, while
 * turning works in the air as well.
 */
#include "levels/red_light/charactermove.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

using engine::Input::GetKey;
using engine::KeyCode;
using engine::Vector3;

namespace {
constexpr float kTurnDegPerSec = 90;
constexpr float kWalkSpeed = 0.625f;  // world units per second, forward, back and sideways
constexpr float kRunSpeed = 2;
constexpr float kRunBackSpeed = 1.5f;
constexpr float kRunStrafeSpeed = 1.2f;
// The rays start 0.05 above the character's position, so they reach 0.05 below it.
constexpr float kGroundRayLength = 0.1f;
/// Ray origins around the feet, from the character's position.
constexpr Vector3 kFeet[] = {{0.1f, 0.05f, 0.1f}, {0.075f, 0.05f, -0.02f}, {-0.1f, 0.05f, 0.08f}, {-0.1f, 0.05f, -0.05f}};
}  // namespace

void charactermove::Start() {
    anim = GetComponent<engine::Animator>();
    rigid = GetComponent<engine::Rigidbody>();
    trans = &transform();
    jumpforce = 100;
}

bool charactermove::Grounded() const {
    for (Vector3 foot : kFeet) {
        engine::RaycastHit hit;
        // One foot touching is enough, which keeps the character grounded at the edge of a step.
        if (engine::Physics::Raycast(trans->position() + foot, Vector3::down(), hit, kGroundRayLength)) return true;
    }
    return false;
}

void charactermove::Update() {
    if (!anim || !rigid) return;
    anim->SetInteger("idle", engine::Random::Range(0, 1200));

    gr = Grounded();
    anim->SetBool("grounded", gr);

    float walk = engine::Input::GetAxisRaw("Vertical");
    anim->SetFloat("walk", walk);
    anim->SetFloat("turn", engine::Input::GetAxisRaw("Horizontal"));

    Vector3 forward = trans->forward();
    // The run flag still holds last frame's Shift state here, as it is written further down. With
    // W and S both held, the later backward velocity replaces the forward one.
    if (GetKey(KeyCode::W) && gr) rigid->set_velocity(forward * (anim->GetBool("run") ? kRunSpeed : kWalkSpeed));
    if (GetKey(KeyCode::S) && gr) rigid->set_velocity(forward * -(anim->GetBool("run") ? kRunBackSpeed : kWalkSpeed));

    float dt = engine::Time::deltaTime();
    if (GetKey(KeyCode::A)) trans->Rotate(Vector3::up(), -kTurnDegPerSec * dt, engine::Space::World);
    if (GetKey(KeyCode::D)) trans->Rotate(Vector3::up(), kTurnDegPerSec * dt, engine::Space::World);

    anim->SetBool("run", GetKey(KeyCode::LeftShift));
    bool running = anim->GetBool("run");

    bool strafeRight = GetKey(KeyCode::E), strafeLeft = GetKey(KeyCode::Q);
    if (strafeRight || strafeLeft) {
        Vector3 right = trans->right();
        // Strafing sets the whole velocity, so it is limited to frames without forward or back
        // input, where it would overwrite the walk. With E and Q both held, left wins because it
        // is written last.
        if (strafeRight && gr && walk == 0) {
            anim->SetFloat("strafe", running ? 2.0f : 1.0f);
            rigid->set_velocity(right * (running ? kRunStrafeSpeed : kWalkSpeed));
        }
        if (strafeLeft && gr && walk == 0) {
            anim->SetFloat("strafe", running ? -2.0f : -1.0f);
            rigid->set_velocity(right * -(running ? kRunStrafeSpeed : kWalkSpeed));
        }
    } else {
        // Reached only when neither strafe key is held; until then the parameter keeps its last
        // value.
        anim->SetFloat("strafe", 0);
    }

    if (engine::Input::GetKeyDown(KeyCode::Space) && gr) {
        // Standing still or moving back gives a straight jump of 100 * 1.1 = 110 upward.
        if (walk <= 0) {
            anim->Play("TK_IP_jump");
            rigid->AddForce(Vector3::up() * (jumpforce * 1.1f), engine::ForceMode::Acceleration);
        } else {
            anim->Play("TK_IP_runjump");
            // With a level forward direction, running gives 100 forward and 200 up, walking 45
            // forward and 135 up.
            Vector3 push = running ? Vector3{forward.x, forward.y + 2, forward.z} * jumpforce
                                   : Vector3{forward.x, forward.y + 3, forward.z} * (0.45f * jumpforce);
            rigid->AddForce(push, engine::ForceMode::Acceleration);
        }
    }
}
