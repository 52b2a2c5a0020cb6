/*
 * Lists the renderer in the current registry from OnEnable until OnDisable, and treats the front
 * of its material list as the one that counts.
 */
#include "platform/render/Renderer.h"

namespace engine {

static const Material kDefaultMaterial{"Default", Color::white()};

Material& Renderer::material() {
    // A caller may have emptied the public list, and a mutable reference needs a real element
    // behind it; the const overload cannot insert, so it returns the shared default.
    if (materials.empty()) materials.push_back(kDefaultMaterial);
    return materials.front();
}

const Material& Renderer::material() const { return materials.empty() ? kDefaultMaterial : materials.front(); }

void Renderer::set_material(Material m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

void Renderer::OnEnable() { All().Add(this); }

void Renderer::OnDisable() { All().Remove(this); }

}  // namespace engine
