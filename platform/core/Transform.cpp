/*
 * Keeps a tree of poses: each node stores its position, rotation and scale relative to its parent,
 * and world values are worked out on demand by recursing up through the parents. World setters
 * convert back through the current parent, so they depend on the node being attached first.
 * Separately, a process-wide list holds transforms listed in the current epoch; List adds to it,
 * ForgetWritten empties it and the destructor removes its own entry.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

std::vector<Transform*>& Transform::WrittenList() {
    static auto* written = new std::vector<Transform*>();  // never freed: transforms may outlive statics
    return *written;
}

// Matching epochs mean this transform is in the list. The last entry moves into its slot and takes
// over its index, which removes it in constant time without leaving a dangling pointer. Other
// entries keep their indices, but the list order changes.
Transform::~Transform() {
    if (listedIn_ != writtenEpoch_) return;
    std::vector<Transform*>& written = WrittenList();
    written[writtenIndex_] = written.back();
    written[writtenIndex_]->writtenIndex_ = writtenIndex_;
    written.pop_back();
}

void Transform::List() {
    std::vector<Transform*>& written = WrittenList();
    listedIn_ = writtenEpoch_;
    writtenIndex_ = written.size();
    written.push_back(this);
}

// Raising the epoch unlists every transform at once, without visiting them; their old indices are
// then never used.
void Transform::ForgetWritten() {
    WrittenList().clear();
    ++writtenEpoch_;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Touch();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    auto refuse = [&](const GameObject& because, const char* reason) {
        Debug::LogWarning("Cannot set the parent of \"" + owner_->name + "\": \"" + because.name + "\" " + reason);
    };
    // Walking up from the new parent finds this node if the move would close a loop, which would
    // make every upward walk endless.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return refuse(*newParent->owner_, "is itself or below it");
    // A tree whose farewells are running is about to be freed: nothing may move into or out of it.
    if (owner_->tornDown_) return refuse(*owner_, "is being destroyed");
    if (newParent && newParent->owner_->tornDown_) return refuse(*newParent->owner_, "is being destroyed");
    // Read before detaching, because these values are computed through the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    Touch();
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // Dividing by the parent's scale undoes the product in lossyScale: world scale 6 under a
        // parent of 2 gives local 3. An axis the parent flattens to 0 cannot be recovered and
        // becomes 0.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    owner_->RefreshDestroyPending();
    owner_->RefreshActiveInHierarchy();
}

// Takes one name per level, as in "Arm/Hand". The first child with a matching name is followed
// without backtracking, so a later sibling of the same name is not tried. An empty path gives this
// node, a missing name nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : node->children_)
            if (child->gameObject().name == name) { next = child; break; }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

std::string Transform::path() const {
    std::string p = owner_->name;
    for (Transform* t = parent_; t; t = t->parent_) p = t->owner_->name + "/" + p;
    return p;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::set_position(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const { return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_; }

void Transform::set_rotation(Quaternion q) {
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    Touch();
}

// A per-axis product up the chain; rotations between the levels are not taken into account.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = rotation() * Vector3::Scale(lossyScale(), local);
    return position() + p;
}

// Undoes TransformPoint in reverse order: move, rotate, then scale. With position x 10, scale 2
// and no rotation, world x 14 gives local 2.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 local = Quaternion::Inverse(rotation()) * (world - position());
    Vector3 s = lossyScale();
    return {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

// Ancestors count because moving one moves this node in the world. A stamp equal to the given one
// is not a change.
bool Transform::ChangedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->poseStamp_ > stamp) return true;
    return false;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    set_position(position() + (relativeTo == Space::World ? delta : rotation() * delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulerDeg);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the world case multiplies on
        // the left of the world rotation.
        localRotation_ = (localRotation_ * q).normalized();
        Touch();
    } else {
        set_rotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        localRotation_ = (localRotation_ * q).normalized();
        Touch();
    } else {
        set_rotation(q * rotation());
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 d = worldPoint - position();
    // A point at the node's own position gives no direction, so the rotation stays as it was.
    if (d.sqrMagnitude() > 0) set_rotation(Quaternion::LookRotation(d, worldUp));
}

}  // namespace engine
