/*
 * Builds a person out of primitive shapes hung on a tree of empty joint objects, and connects that
 * tree to a pose rig. HumanSkeleton gives the joints their names and numbers, BuildHumanFigure
 * creates the objects and records them in the figure under those numbers, and RigHumanFigure adds
 * the rig that turns them. The steps come in that order, as binding needs the finished figure.
 */
#include "scenes/HumanFigure.h"

#include <string>
#include <vector>

#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vector3;
using kit::Shape;

constexpr engine::Color kPatch{0.97f, 0.97f, 0.95f};

/// A joint: an empty object the clips turn, named after the skeleton's joint, its parts hanging under it.
Transform* Joint(HumanFigure& figure, HumanJoint which, Transform* parent, Vector3 at) {
    // The enum's value serves both as the skeleton's index and as the slot in the figure, so
    // HumanJoint must number the joints in the order HumanSkeleton adds them.
    Transform* joint = &kit::Empty(HumanSkeleton().name(static_cast<int>(which)), parent, at)->transform();
    figure.joints[static_cast<size_t>(which)] = joint;
    return joint;
}

/// One segment of a limb: its joint, where the joint sits in its parent, and the part hanging from it.
struct Segment {
    HumanJoint joint;
    // In the space of the joint before it, unlike the centre, size and euler of the part, which
    // are in this joint's own space.
    Vector3 at;
    const char* partName;
    PrimitiveMesh mesh;
    engine::Color color;
    Vector3 centre, size, euler;
};

/// A limb of three segments, each jointed to the one before; the first to `parent`.
void BuildLimb(HumanFigure& figure, Transform* parent, const Segment (&segments)[3]) {
    for (const Segment& s : segments) {
        // The new joint becomes the parent of the next segment, so turning an upper arm carries
        // the forearm and hand along.
        parent = Joint(figure, s.joint, parent, s.at);
        Shape(s.partName, parent, s.mesh, s.color, s.centre, s.size, s.euler);
    }
}

/// One side's arm, hanging from the shoulder; `side` is -1 for the left (-x), +1 for the right.
void BuildArm(HumanFigure& figure, Transform* torso, float side, const FigureLook& look) {
    const bool left = side < 0;
    BuildLimb(figure, torso,
              {{left ? HumanJoint::UpperArmLeft : HumanJoint::UpperArmRight,
                {0.27f * side, 0.52f, 0}, "UpperArm", PrimitiveMesh::Capsule, look.top, {0, -0.14f, 0},
                {0.13f, 0.17f, 0.13f}, {}},
               {left ? HumanJoint::ForearmLeft : HumanJoint::ForearmRight,
                {0, -0.29f, 0}, "Forearm", PrimitiveMesh::Capsule, look.top, {0, -0.12f, 0}, {0.11f, 0.15f, 0.11f}, {}},
               {left ? HumanJoint::HandLeft : HumanJoint::HandRight, {0, -0.26f, 0},
                "Hand", PrimitiveMesh::Sphere, look.hands, {0, -0.05f, 0.01f}, {0.09f, 0.12f, 0.08f}, {}}});
}

/// One side's leg, from the hip; the sole of the foot is at the figure's origin.
void BuildLeg(HumanFigure& figure, Transform* pelvis, float side, const FigureLook& look) {
    const bool left = side < 0;
    // The ankle ends up at 0.98 - 0.03 - 0.44 - 0.42 = 0.09. The shoe is turned 90 degrees to lie
    // along z, so its 0.09 becomes its height, and centred 0.045 below the ankle it reaches
    // exactly 0. Changing a leg length means changing the pelvis height as well.
    BuildLimb(figure, pelvis,
              {{left ? HumanJoint::ThighLeft : HumanJoint::ThighRight,
                {0.1f * side, -0.03f, 0}, "Thigh", PrimitiveMesh::Capsule, look.legs, {0, -0.22f, 0},
                {0.17f, 0.25f, 0.17f}, {}},
               {left ? HumanJoint::ShinLeft : HumanJoint::ShinRight, {0, -0.44f, 0},
                "Shin", PrimitiveMesh::Capsule, look.legs, {0, -0.2f, 0}, {0.13f, 0.22f, 0.13f}, {}},
               {left ? HumanJoint::FootLeft : HumanJoint::FootRight, {0, -0.42f, 0},
                "Shoe", PrimitiveMesh::Capsule, look.shoes, {0, -0.045f, 0.05f}, {0.12f, 0.13f, 0.09f}, {90, 0, 0}}});
}

}  // namespace

const engine::Skeleton& HumanSkeleton() {
    // Made once and shared. Parents are added before their children, since a child needs its
    // parent's index.
    static const engine::Skeleton skeleton = [] {
        engine::Skeleton s;
        const int pelvis = s.AddJoint("Pelvis");
        const int torso = s.AddJoint("Torso", pelvis);
        s.AddJoint("Head", torso);
        for (const char* side : {"Left", "Right"}) {
            const int upper = s.AddJoint(std::string("UpperArm") + side, torso);
            // The inner call runs first, so the forearm is numbered before the hand.
            s.AddJoint(std::string("Hand") + side, s.AddJoint(std::string("Forearm") + side, upper));
        }
        for (const char* side : {"Left", "Right"}) {
            const int thigh = s.AddJoint(std::string("Thigh") + side, pelvis);
            s.AddJoint(std::string("Foot") + side, s.AddJoint(std::string("Shin") + side, thigh));
        }
        return s;
    }();
    return skeleton;
}

HumanFigure BuildHumanFigure(Transform* owner, const FigureLook& look) {
    HumanFigure figure;
    // The visual root under the owner: a clip's root offset moves this object and leaves the
    // owner's position to the game.
    figure.body = engine::GameObject::Create("Body", owner);
    Transform* pelvis = Joint(figure, HumanJoint::Pelvis, &figure.body->transform(), {0, 0.98f, 0});
    Shape("Hips", pelvis, PrimitiveMesh::Sphere, look.bottom, {0, 0.0f, 0}, {0.38f, 0.26f, 0.25f});
    Transform* torso = Joint(figure, HumanJoint::Torso, pelvis, {0, 0.06f, 0});
    Shape("Chest", torso, PrimitiveMesh::Capsule, look.top, {0, 0.3f, 0}, {0.44f, 0.3f, 0.27f});
    // The figure faces +z, so the negative z puts the patch on its back.
    if (look.hasPatch)
        Shape("Patch", torso, PrimitiveMesh::Box, kPatch, {0, 0.36f, -0.13f}, {0.22f, 0.16f, 0.02f});
    // Without a head the neck and hair are left out too, and no Head joint is recorded in the
    // figure.
    if (look.hasHead) {
        Shape("Neck", torso, PrimitiveMesh::Capsule, look.hands, {0, 0.62f, 0}, {0.1f, 0.06f, 0.1f});
        Transform* head = Joint(figure, HumanJoint::Head, torso, {0, 0.64f, 0});
        Shape("Skull", head, PrimitiveMesh::Sphere, look.head, {0, 0.14f, 0.01f}, {0.27f, 0.31f, 0.28f});
        if (look.hasHair)
            Shape("Hair", head, PrimitiveMesh::Sphere, look.hair, {0, 0.19f, -0.02f}, {0.28f, 0.23f, 0.29f});
    }
    BuildArm(figure, torso, -1, look);
    BuildArm(figure, torso, 1, look);
    BuildLeg(figure, pelvis, -1, look);
    BuildLeg(figure, pelvis, 1, look);
    return figure;
}

void BindHumanFigure(engine::PoseRig& rig, const HumanFigure& figure) {
    // Passes the joints in enum order, the same numbering KeyFrame uses when it writes the clips.
    rig.Bind(&figure.body->transform(), std::vector<Transform*>(figure.joints.begin(), figure.joints.end()));
}

engine::PoseRig* RigHumanFigure(engine::GameObject* owner, const HumanFigure& figure,
                                std::shared_ptr<const engine::PoseLibrary> clips) {
    auto* rig = owner->AddComponent<engine::PoseRig>();
    rig->library = std::move(clips);
    BindHumanFigure(*rig, figure);
    return rig;
}

}  // namespace scenes
