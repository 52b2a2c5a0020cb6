// PhysicsTest: the headless fixture with builders for bodies and shapes and a fixed-step clock.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/HeadlessTest.h"

namespace testing_support {

/// Writes every physics callback its object receives as "<object> <event> <other>".
class ContactRecorder : public engine::Component {
public:
    std::vector<std::string>* lines = nullptr;
    std::vector<engine::Collision> collisions;  // copies of what OnCollisionEnter received

    void OnTriggerEnter(engine::Collider& other) override { Write("trigger-enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("trigger-stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("trigger-exit", other); }
    void OnCollisionEnter(engine::Collision& c) override {
        collisions.push_back(c);
        Write("collision-enter", *c.collider);
    }
    void OnCollisionStay(engine::Collision& c) override { Write("collision-stay", *c.collider); }
    void OnCollisionExit(engine::Collision& c) override { Write("collision-exit", *c.collider); }

private:
    void Write(const char* event, engine::Collider& other) {
        lines->push_back(gameObject().name + " " + event + " " + other.gameObject().name);
    }
};

class PhysicsTest : public HeadlessTest {
protected:
    static constexpr double kStep = 0.02;  // a frame of exactly one fixed step

    /// Frames of 0.02 s: `steps` is the number of physics steps.
    void FixedSteps(int steps) { Step(steps, kStep); }

    static engine::GameObject* Object(const std::string& name, engine::Vector3 position,
                                      engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->transform().set_position(position);
        return go;
    }
    static engine::BoxCollider* Box(const std::string& name, engine::Vector3 position,
                                    engine::Vector3 size = engine::Vector3::one(), engine::Transform* parent = nullptr) {
        auto* box = Object(name, position, parent)->AddComponent<engine::BoxCollider>();
        box->size = size;
        return box;
    }
    static engine::SphereCollider* Sphere(const std::string& name, engine::Vector3 position, float radius = 0.5f,
                                          engine::Transform* parent = nullptr) {
        auto* sphere = Object(name, position, parent)->AddComponent<engine::SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    /// A dynamic body of 1 kg with a sphere of unit diameter.
    static engine::Rigidbody* Ball(const std::string& name, engine::Vector3 position,
                                   engine::Transform* parent = nullptr) {
        return Sphere(name, position, 0.5f, parent)->gameObject().AddComponent<engine::Rigidbody>();
    }
    /// Records the physics callbacks of `go` into `events`.
    ContactRecorder* Record(engine::GameObject& go) {
        auto* recorder = go.AddComponent<ContactRecorder>();
        recorder->lines = &events;
        return recorder;
    }
    int CountEvents(const std::string& line) const { return static_cast<int>(std::count(events.begin(), events.end(), line)); }
    /// The recorded lines with `event` in them, in order.
    std::vector<std::string> EventsOf(const std::string& event) const {
        std::vector<std::string> out;
        for (auto& line : events)
            if (line.find(event) != std::string::npos) out.push_back(line);
        return out;
    }

    std::vector<std::string> events;

    /// The names of the colliders' objects, in order.
    static std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> names;
        for (auto* c : colliders) names.push_back(c->gameObject().name);
        return names;
    }
};

}  // namespace testing_support
