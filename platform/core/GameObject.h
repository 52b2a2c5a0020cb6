// GameObject: a named scene object with a tag, a layer, a Transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ChangeCounted.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Engine;
struct LayerChanges;  // the kind of GameObject::layer

class GameObject : public Object {
public:
    /// Creates an active object in the current engine; the engine owns it.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    ChangeCounted<int, LayerChanges> layer = 0;  // counted: the physics looks at layers only after one changed

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    /// It or a parent is to be destroyed at the end of the frame: no more callbacks (but the farewells),
    /// not found by Find, still readable until then.
    bool destroyPending() const { return destroyPending_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    /// Depth first, this object first; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first active object with this name, in creation order; objects being destroyed are not found.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Recomputes activeInHierarchy for this object and its children, calling
    /// Awake/OnEnable/OnDisable as the state changes.
    void RefreshActiveInHierarchy();

private:
    friend class Engine;
    friend class Transform;
    explicit GameObject(std::string n);

    void AttachComponent(std::unique_ptr<Component> c);
    /// Recomputes destroyPending for this object and its children (no callbacks).
    void RefreshDestroyPending();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;  // Destroy(this, 0) was asked for
    bool destroyPending_ = false;    // destroyRequested_ here or on a parent
    bool tornDown_ = false;          // its farewells have begun: it can no longer be reparented
    bool dontDestroyOnLoad_ = false;
};

inline bool Component::beingDestroyed() const { return destroyPending_ || destroyed_ || owner_->destroyPending(); }

template <typename T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

/// Destroys the object and its children at the end of the frame (or after `delaySec` of game time).
/// With no delay the tree gets no more callbacks from this call on, but its OnDisable and OnDestroy.
void Destroy(GameObject* object, float delaySec = 0);
/// Removes a component at the end of the frame; like an object, it gets no more callbacks meanwhile.
void Destroy(Component* component);
/// Destroys at once: callbacks run now and the object reads as null from here on.
void DestroyImmediate(GameObject* object);
/// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
