// Transform: an object's place in the hierarchy and its local and world pose.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) { Touch(); }
    ~Transform() override;

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    /// Reparents; with worldPositionStays the world pose is kept, otherwise the local pose is. Refused
    /// (with a warning) for a cycle and into or out of a tree whose OnDisable/OnDestroy are running.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    /// Finds a descendant by a slash-separated path of names ("top/levelTitle"), or nullptr.
    Transform* Find(std::string_view path) const;
    Transform* root();
    int GetSiblingIndex() const;
    /// Object path from the root, names joined by '/'.
    std::string path() const;

    // Local pose
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 p) { localPosition_ = p; Touch(); }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) { localRotation_ = q.normalized(); Touch(); }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 s) { localScale_ = s; Touch(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); Touch(); }

    // World pose
    Vector3 position() const;
    void set_position(Vector3 p);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    /// World scale, ignoring rotation shear (as the parents' scales multiplied).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDeg, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    // Change stamps, for readers that mirror world poses (the physics sync): every write of a local
    // pose and every change of parent takes the next stamp of one process-wide count.
    /// The stamp of the latest write to any transform.
    static std::uint64_t LatestPoseStamp() { return latestPoseStamp_; }
    /// The stamp of this transform's own latest write (its creation counts as one).
    std::uint64_t poseStamp() const { return poseStamp_; }
    /// True when this transform or one of its parents was written after `stamp`; false means its
    /// world pose, scale and chain of parents are exactly as they were when `stamp` was current.
    bool ChangedSince(std::uint64_t stamp) const;

    // The written list, for the one reader that mirrors poses (the physics sync), so that after a
    // few writes it looks at a few transforms instead of all: every transform written (or created,
    // or re-parented) since the last ForgetWritten, each once, in no particular order. A destroyed
    // transform leaves it. Its descendants' world poses changed too; the list does not name them.
    static const std::vector<Transform*>& Written() { return WrittenList(); }
    /// Empties the written list: its reader has seen every write up to LatestPoseStamp().
    static void ForgetWritten();

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    void Touch() {
        poseStamp_ = ++latestPoseStamp_;
        if (listedIn_ != writtenEpoch_) List();
    }
    void List();
    static std::vector<Transform*>& WrittenList();

    static inline std::uint64_t latestPoseStamp_ = 0;
    static inline std::uint64_t writtenEpoch_ = 1;  // one more at every ForgetWritten

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t poseStamp_ = 0;
    std::uint64_t listedIn_ = 0;  // the epoch in which it is on the written list, at writtenIndex_
    size_t writtenIndex_ = 0;
};

}  // namespace engine
