// PaneShatter: the look of one glass pane breaking. When the pane's mesh goes (it broke under a
// contestant, or the time ran out) the pane's glints go with it and the glass bursts into
// triangular shards that fall and tumble into the chasm; a pane that broke underfoot drops its
// shards, one that shattered at the time-out throws them up and out.
//
// The shards are for the eye only: no bodies, no colliders, nothing the level reads.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace scenes::glass_bridge {

class PaneShatter : public engine::Component {
public:
    engine::Ref<engine::Renderer> pane;                // the pane's mesh, which the level hides
    std::vector<engine::Ref<engine::Renderer>> glints;  // shown while the pane is
    engine::Color shardColor;
    float paneWidth = 1;      // the pane is square in x and z, centred on its origin
    float shardThickness = 0.04f;
    unsigned key = 0;         // makes this pane's shards its own

    void Update() override;

    /// The shards of a pane of `width` centred on the origin: right-angled triangles that tile it,
    /// each as (apex, base end, base end), some cut finer than others by `key`: 8 to 16 of them
    /// when `fine`, else 4 to 8.
    struct Triangle {
        engine::Vector3 apex, baseFrom, baseTo;
    };
    static std::vector<Triangle> Cut(float width, unsigned key, bool fine);

private:
    void Shatter(bool underfoot);
    bool shattered_ = false;
};

}  // namespace scenes::glass_bridge
