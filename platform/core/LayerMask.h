// LayerMask: named physics layers (0..31) and masks of them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t v) : value(v) {}
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
    /// The layer of a name: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5,
    /// then "Glass" 8, "Sugar" 9, "SugarOut" 10, "Enemy" 11, "Player" 12; -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    /// Names a free layer (from 13 up) for a scene that needs more; returns its number, or -1 when full
    /// or the name is empty. Process-lived: ResetProcess forgets these names.
    static int Define(std::string_view name);
    static void ForgetDefinedLayers();
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
