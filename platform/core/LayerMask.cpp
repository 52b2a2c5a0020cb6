/*
 * Holds one process-wide table of 32 names, indexed by layer number, that lookups, new definitions
 * and mask building share. An empty string marks a layer without a name.
 */
#include "platform/core/LayerMask.h"

#include <array>

namespace engine {

namespace {
// Define searches from here up, so the unnamed layers below, such as 3, 6 and 7, are never handed
// out.
constexpr int kFirstFreeLayer = 13;

std::array<std::string, 32> BuiltInNames() {
    std::array<std::string, 32> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    n[8] = "Glass";
    n[9] = "Sugar";
    n[10] = "SugarOut";
    n[11] = "Enemy";
    n[12] = "Player";
    return n;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltInNames();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    auto& names = Names();
    // Unnamed slots are skipped, so an empty name gives -1 and not layer 3.
    for (int i = 0; i < 32; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string{}; }

int LayerMask::Define(std::string_view name) {
    if (name.empty()) return -1;
    // Defining a known name again returns its present number, built-in ones included: "Water"
    // gives 4.
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = kFirstFreeLayer; i < 32; ++i)
        if (names[i].empty()) { names[i] = std::string(name); return i; }
    return -1;
}

void LayerMask::ForgetDefinedLayers() { Names() = BuiltInNames(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t v = 0;
    // Unknown names add no bit; "Default" with "UI" gives 1 | 32 = 33.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) v |= 1u << l;
    return LayerMask{v};
}

}  // namespace engine
