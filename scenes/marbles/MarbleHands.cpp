#include "scenes/marbles/MarbleHands.h"

#include <memory>
#include <vector>

#include "platform/anim/PoseRig.h"
#include "platform/core/Time.h"
#include "scenes/SceneKit.h"

namespace scenes::marbles {

namespace {

using engine::PoseClip;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;
using kit::Empty;
using kit::Shape;

// Four fingers and a thumb, each of two joints: knuckle, then the middle joint.
constexpr int kDigits = 5;
constexpr int kHandJoints = 2 * kDigits;
constexpr float kOpenSec = 0.35f;  // fingers uncurling, or closing into the fist

/// Curls every finger by `knuckleDeg` and `middleDeg` (positive curls towards the palm's face).
void KeyCurl(PoseClip& clip, float time, float knuckleDeg, float middleDeg) {
    for (int digit = 0; digit < kDigits; ++digit) {
        const bool thumb = digit == kDigits - 1;
        clip.Key(2 * digit, time, {thumb ? 0.4f * knuckleDeg : knuckleDeg, 0, 0});
        clip.Key(2 * digit + 1, time, {thumb ? 0.6f * middleDeg : middleDeg, 0, 0});
    }
    clip.KeyRoot(time, Vector3::zero());
}

/// "Open": from curled to spread; "Close": from half open to a tight fist.
std::shared_ptr<const engine::PoseLibrary> HandClips() {
    static const std::shared_ptr<const engine::PoseLibrary> library = [] {
        auto clips = std::make_shared<engine::PoseLibrary>(kHandJoints);
        PoseClip& open = clips->AddClip("Open", false);
        KeyCurl(open, 0, 75, 85);
        KeyCurl(open, 0.6f, -8, 4);
        KeyCurl(open, 1, 0, 0);
        PoseClip& close = clips->AddClip("Close", false);
        KeyCurl(close, 0, 30, 30);
        KeyCurl(close, 1, 95, 100);
        return clips;
    }();
    return library;
}

/// Fingers along +z from the palm's front edge, a thumb at its side; the joints in clip order. A
/// clip's curl turns them about +x, down towards -y: the face of a palm turned down.
std::vector<Transform*> BuildFingers(Transform* hand, float width, float frontZ, float length, float thickness,
                                     engine::Color skin) {
    std::vector<Transform*> joints;
    const float across = width / 4;
    for (int digit = 0; digit < kDigits; ++digit) {
        const bool thumb = digit == kDigits - 1;
        const float segment = (thumb ? 0.8f : digit == 0 || digit == 3 ? 0.85f : 1.0f) * length / 2;
        const Vector3 base = thumb ? Vector3{width / 2 + thickness * 0.4f, 0, frontZ - 0.5f * width}
                                   : Vector3{(static_cast<float>(digit) - 1.5f) * across, 0, frontZ};
        Transform* knuckle = &Empty(thumb ? "Thumb" : "Finger", hand, base)->transform();
        // The thumb points out and forward from the side of the palm.
        if (thumb) knuckle->set_localEulerAngles({0, 40, 0});
        Shape("Bone", knuckle, PrimitiveMesh::Capsule, skin, {0, 0, segment / 2},
              {thickness, segment / 2 + thickness / 2, thickness}, {90, 0, 0});
        Transform* middle = &Empty("Joint", knuckle, {0, 0, segment})->transform();
        Shape("Tip", middle, PrimitiveMesh::Capsule, skin, {0, 0, segment / 2},
              {thickness * 0.92f, segment / 2 + thickness / 2, thickness * 0.92f}, {90, 0, 0});
        joints.push_back(knuckle);
        joints.push_back(middle);
    }
    return joints;
}

/// A rig playing `clipName` from the moment its hand is shown.
void RigFingers(engine::GameObject* owner, Transform* frame, const std::vector<Transform*>& joints,
                const char* clipName) {
    auto* rig = owner->AddComponent<engine::PoseRig>();
    rig->library = HandClips();
    rig->Bind(frame, joints);
    const engine::PoseClip* clip = HandClips()->Find(clipName);
    rig->choose = [clip, self = engine::Ref<engine::PoseRig>(rig)](const engine::AnimatorStateInfo&) {
        const float since = self ? engine::Time::time() - self->enabledAtSec() : 1;
        return engine::PoseChoice{clip, since / kOpenSec};
    };
    rig->fadeSec = 0;
}

/// The hand's frame: turned half a turn for a hand whose fingers point towards the player.
Transform* Facing(engine::GameObject* hand, HandFacing facing) {
    Transform* frame = &Empty("Hand", &hand->transform())->transform();
    if (facing == HandFacing::TowardsPlayer) frame->set_localEulerAngles({0, 180, 0});
    return frame;
}

}  // namespace

engine::GameObject* OpenHand(const char* name, Transform* parent, Vector3 at, engine::Color skin, HandFacing facing) {
    engine::GameObject* open = Empty(name, parent, at);
    Shape("Palm", &open->transform(), PrimitiveMesh::Box, skin, Vector3::zero(), {0.8f, 0.05f, 0.8f});
    Transform* frame = Facing(open, facing);
    Shape("Heel", frame, PrimitiveMesh::Capsule, skin, {0, -0.01f, -0.4f}, {0.1f, 0.4f, 0.1f}, {0, 0, 90});
    // The palm faces up: its fingers are built rolled half a turn, so that they curl up over it.
    Transform* fingers = &Empty("Fingers", frame)->transform();
    fingers->set_localEulerAngles({0, 0, 180});
    RigFingers(open, frame, BuildFingers(fingers, 0.72f, 0.4f, 0.5f, 0.15f, skin), "Open");
    open->SetActive(false);
    return open;
}

engine::GameObject* Fist(const char* name, Transform* parent, Vector3 at, engine::Color skin, HandFacing facing) {
    engine::GameObject* fist = Empty(name, parent, at);
    Transform* frame = Facing(fist, facing);
    Shape("Back", frame, PrimitiveMesh::Sphere, skin, {0, 0.02f, -0.04f}, {0.42f, 0.26f, 0.36f});
    RigFingers(fist, frame, BuildFingers(frame, 0.36f, 0.1f, 0.3f, 0.1f, skin), "Close");
    fist->SetActive(false);
    return fist;
}

engine::GameObject* PressingHand(const char* name, Transform* parent, engine::Color skin) {
    engine::GameObject* hand = Empty(name, parent);
    Transform* h = &hand->transform();
    Shape("Palm", h, PrimitiveMesh::Sphere, skin, {0, 0.3f, -0.12f}, {0.3f, 0.14f, 0.36f});
    Shape("Finger", h, PrimitiveMesh::Capsule, skin, {0, 0.13f, 0}, {0.07f, 0.13f, 0.07f});
    // The other fingers curled under the palm.
    for (int k = 0; k < 3; ++k)
        Shape("Curled", h, PrimitiveMesh::Sphere, skin, {0.075f * static_cast<float>(k) - 0.025f, 0.24f, 0.02f},
              {0.07f, 0.08f, 0.09f});
    Shape("Thumb", h, PrimitiveMesh::Capsule, skin, {-0.14f, 0.25f, -0.02f}, {0.06f, 0.08f, 0.06f}, {30, 0, 50});
    hand->SetActive(false);
    return hand;
}

}  // namespace scenes::marbles
