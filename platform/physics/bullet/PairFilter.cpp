/*
 * Answers Bullet's broadphase when two bounds meet: RoleOf reduces each object to a few facts from
 * its record, and the filter tests them in order, ownership first, then layers, then what kind of
 * pair it is.
 */
#include "platform/physics/bullet/PairFilter.h"

#include "platform/physics/bullet/PhysicsRecords.h"

namespace engine {

namespace {

struct Role {
    bool known = false;
    bool dynamic = false;
    bool trigger = false;
    const void* owner = nullptr;  // the body or group the object moves with, if any
    int layer = 0;                // the layer the object collides as
};

Role RoleOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    switch (object->getUserIndex()) {
        case kBodyObject: {
            auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
            return {true, !body->kinematic, false, body, body->layer};
        }
        case kShapeObject: {
            auto* shape = static_cast<const ShapeRecord*>(object->getUserPointer());
            // A static shape has no body, so its owner is null and it is not dynamic.
            return {true, shape->body && !shape->body->kinematic, shape->trigger, shape->body, shape->layer};
        }
        case kGroupObject: {
            auto* group = static_cast<const CarriedGroup*>(object->getUserPointer());
            return {true, false, false, group, group->layer};
        }
        default: return {};
    }
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    Role a = RoleOf(proxy0);
    Role b = RoleOf(proxy1);
    // Foreign objects have no record to judge by, so they pair with everything, whatever the
    // matrix says.
    if (!a.known || !b.known) return true;
    if (a.owner && a.owner == b.owner) return false;
    if (!matrix_.Collides(a.layer, b.layer)) return false;
    // A trigger on a kinematic body still meets a static shape, since an owner is enough here; two
    // solids like that fail the test below.
    if (a.trigger || b.trigger) return a.owner || b.owner;
    return a.dynamic || b.dynamic;
}

}  // namespace engine
