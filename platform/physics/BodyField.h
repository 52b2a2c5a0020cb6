// BodyField: a field of a Rigidbody that tells its body when it takes a new value, so that a step
// applies the fields of the bodies whose fields changed instead of comparing every body's.
#pragma once

namespace engine {

template <typename T, typename Owner>
class BodyField {
public:
    BodyField(Owner& owner, T value) : owner_(&owner), value_(value) {}
    BodyField(const BodyField&) = delete;
    BodyField& operator=(const BodyField& other) { return *this = other.value_; }
    BodyField& operator=(T value) {
        if (!(value == value_)) {
            value_ = value;
            owner_->FieldChanged();
        }
        return *this;
    }
    operator T() const { return value_; }  // NOLINT: reads as a plain T

private:
    Owner* owner_;
    T value_;
};

}  // namespace engine
