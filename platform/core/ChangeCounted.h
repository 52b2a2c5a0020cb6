// ChangeCounted: a field whose changes are counted together with those of every field of its kind, so
// that a reader that would otherwise compare them all can tell at a glance that none changed.
#pragma once

#include <cstdint>

namespace engine {

template <typename T, typename Kind>
class ChangeCounted {
public:
    ChangeCounted(T value = T{}) : value_(value) {}  // NOLINT: reads and writes as a plain T
    ChangeCounted(const ChangeCounted&) = default;
    ChangeCounted& operator=(const ChangeCounted& other) { return *this = other.value_; }
    ChangeCounted& operator=(T value) {
        if (value != value_) {
            value_ = value;
            ++changes_;
        }
        return *this;
    }
    operator T() const { return value_; }  // NOLINT

    /// How often a field of this kind took a new value since the process started.
    static std::uint64_t Changes() { return changes_; }

private:
    T value_;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
