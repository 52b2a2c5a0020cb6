// LayerCollisionMatrix: which pairs of physics layers make contacts with each other.
//
// Every pair collides until told otherwise. The matrix is symmetric: ignoring (a, b) ignores (b, a).
// It filters contacts and trigger overlaps only; ray casts and overlap queries go by their own
// layer masks.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
public:
    static constexpr int kLayers = 32;

    static constexpr bool ValidLayer(int layer) { return layer >= 0 && layer < kLayers; }

    /// Layers outside [0, 31] are refused: false, nothing changes.
    bool Ignore(int layer1, int layer2, bool ignore) {
        if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
        Set(layer1, layer2, !ignore);
        Set(layer2, layer1, !ignore);
        return true;
    }
    /// Rises with every change, so that the simulation can tell when to sort its pairs again.
    std::uint64_t version() const { return version_; }
    /// Layers outside [0, 31] always collide (objects carry only valid layers).
    bool Collides(int layer1, int layer2) const {
        if (!ValidLayer(layer1) || !ValidLayer(layer2)) return true;
        return (collidesWith_[static_cast<size_t>(layer1)] >> layer2) & 1u;
    }

private:
    void Set(int row, int column, bool collides) {
        std::uint32_t bit = 1u << column;
        auto& mask = collidesWith_[static_cast<size_t>(row)];
        std::uint32_t changed = collides ? (mask | bit) : (mask & ~bit);
        if (changed != mask) ++version_;
        mask = changed;
    }

    std::array<std::uint32_t, kLayers> collidesWith_ = Everything();
    std::uint64_t version_ = 0;

    static constexpr std::array<std::uint32_t, kLayers> Everything() {
        std::array<std::uint32_t, kLayers> all{};
        all.fill(0xFFFFFFFFu);
        return all;
    }
};

}  // namespace engine
