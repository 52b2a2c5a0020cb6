/*
 * Keeps the active and destroy states of scene objects, finds objects by name or tag, and
 * instantiates prefabs, all against the current engine. Both states combine an object's own flag
 * with its parent's cached result and are then pushed down the tree, so a parent has to be updated
 * before its children. An active change runs component callbacks on the way, while a destroy
 * change only sets flags. The lookups read those cached results and do no walk up the parents.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateGameObject(std::move(name), parent);
}

// The owner is set and the component stored before the engine is told of it, so whatever the
// engine then does can already reach the object and find the component on it.
void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    ++Component::attachments_;
    components_.push_back(std::move(c));
    Engine::Current().OnComponentAttached(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Observers hear each change of the object's own flag, even when an inactive parent means
    // nothing changes in the hierarchy. They run before the refresh, so activeInHierarchy still
    // reads its old value.
    for (auto& fn : Engine::Current().observers().activeChanged) fn(*this, value);
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_.parent();
    bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    // Children depend on this object only through this flag, so an unchanged result ends the walk
    // here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::Current();
    if (now) engine.NoteStartsMayBeDue();
    // Walks by index and rereads the size each time, because a callback may add a component and so
    // reallocate the vector, which would break iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) {
            if (!c->awakeDeferred_) engine.WakeComponent(c);
        } else {
            // Placed before the enabledCalled_ test, so routines stop even on a component where
            // that flag is unset.
            engine.StopRoutinesOf(c);
            if (c->enabledCalled_) {
                // Cleared before the call, so an OnDisable that leads back into this method cannot
                // get a second OnDisable for the same enable.
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->gameObject().RefreshActiveInHierarchy();
}

void GameObject::RefreshDestroyPending() {
    Transform* parent = transform_.parent();
    // A child moved out from under a destroyed parent goes back to false here, unless Destroy was
    // asked for on the child itself, in which case it stays pending.
    bool now = destroyRequested_ || (parent && parent->gameObject().destroyPending_);
    if (now == destroyPending_) return;
    destroyPending_ = now;
    if (!now) Engine::Current().NoteStartsMayBeDue();  // moved out from under a destroyed parent
    // No callbacks run in this walk, so the child list cannot change under the iterator.
    for (Transform* child : transform_.children()) child->gameObject().RefreshDestroyPending();
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Current().objects())
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag == tag) out.push_back(o.get());
    return out;
}

void Destroy(GameObject* object, float delaySec) { Engine::Current().DestroyObject(object, delaySec); }
void Destroy(Component* component) { Engine::Current().DestroyComponent(component); }
void DestroyImmediate(GameObject* object) { Engine::Current().DestroyObjectImmediate(object); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current().MarkDontDestroyOnLoad(object); }

/// Builds the prefab in one batch, placing the root (when `pose` is set) before anything wakes.
static GameObject* InstantiateInOneBatch(const Prefab& prefab, Transform* parent,
                                         const std::pair<Vector3, Quaternion>* pose) {
    Engine& engine = Engine::Current();
    // Tested before BeginBatch, so this early return leaves no batch open.
    if (!prefab.build) {
        engine.WriteLog(LogLevel::Error, "Instantiate: prefab \"" + prefab.name + "\" has no build function");
        return nullptr;
    }
    engine.BeginBatch();
    GameObject* root = prefab.build(parent);
    // A build that returns null skips the placement but still reaches EndBatch, which keeps the
    // two calls paired.
    if (root && pose) {
        root->transform().set_position(pose->first);
        root->transform().set_rotation(pose->second);
    }
    engine.EndBatch();
    return root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    // With a null pose the root stays where the build function put it.
    return InstantiateInOneBatch(prefab, parent, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    std::pair<Vector3, Quaternion> pose{position, rotation};
    return InstantiateInOneBatch(prefab, parent, &pose);
}

}  // namespace engine
