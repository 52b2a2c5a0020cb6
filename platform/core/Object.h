// Object: the base of everything the engine owns; carries the liveness token that Ref reads.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<Liveness>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    const std::shared_ptr<Liveness>& liveness() const { return life_; }
    bool alive() const { return life_->alive; }

protected:
    friend class Engine;
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<Liveness> life_;
};

}  // namespace engine
