#include "scenes/glass_bridge/PaneShatter.h"

#include <functional>

#include "levels/glass_bridge/Glass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "scenes/TumblingPiece.h"

namespace scenes::glass_bridge {

namespace {

using engine::Vector3;

/// Shards fall to just above the chasm's dark floor and are gone there.
constexpr float kGoneBelowY = -14.5f;

}  // namespace

std::vector<PaneShatter::Triangle> PaneShatter::Cut(float width, unsigned key, bool fine) {
    std::vector<Triangle> out;
    // A right-angled isosceles triangle halves into two more at the foot of its apex's altitude.
    std::function<void(Triangle, int)> split = [&](Triangle t, int depth) {
        if (depth == 0) {
            out.push_back(t);
            return;
        }
        Vector3 foot = (t.baseFrom + t.baseTo) * 0.5f;
        int next = depth - 1;
        // Some pieces stay large: glass does not break evenly.
        unsigned salt = static_cast<unsigned>(out.size()) * 7u + static_cast<unsigned>(depth);
        int deeper = next > 0 && Scatter(key, salt) < 0.35f ? next - 1 : next;
        split({foot, t.baseFrom, t.apex}, next);
        split({foot, t.apex, t.baseTo}, deeper);
    };
    const float h = width / 2;
    const Vector3 corners[] = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    const int coarsest = fine ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
        const bool finer = Scatter(key, 100u + static_cast<unsigned>(i)) >= 0.5f;
        split({Vector3::zero(), corners[i], corners[(i + 1) % 4]}, coarsest + (finer ? 1 : 0));
    }
    return out;
}

void PaneShatter::Update() {
    if (shattered_ || !pane || pane->enabled()) return;
    shattered_ = true;
    for (auto& glint : glints)
        if (glint) glint->set_enabled(false);
    auto* glass = pane->gameObject().GetComponent<Glass>();
    Shatter(glass && glass->_broken);
}

void PaneShatter::Shatter(bool underfoot) {
    const Vector3 centre = pane->transform().position();
    unsigned n = 0;
    // At the time-out every pane left goes at once, under the lose page: fewer, larger shards.
    for (const Triangle& t : Cut(paneWidth, key, underfoot)) {
        ++n;
        auto scatter = [this, n](unsigned salt) { return Scatter(key * 131u + n, salt); };
        const Vector3 mid = (t.baseFrom + t.baseTo) * 0.5f;
        const Vector3 along = t.baseTo - t.baseFrom, towardApex = t.apex - mid;
        const float height = towardApex.magnitude();
        engine::GameObject* shard = engine::GameObject::Create("Shard", &transform());
        // The wedge's wide top is the triangle's base, its edge the apex; its thin x is the glass's thickness.
        shard->transform().set_position(centre + mid + towardApex * 0.5f);
        shard->transform().set_rotation(engine::Quaternion::LookRotation(along, towardApex * -1.0f));
        shard->transform().set_localScale({shardThickness, height, along.magnitude()});
        auto* look = shard->AddComponent<engine::Renderer>();
        look->mesh = engine::PrimitiveMesh::Wedge;
        look->materials = {engine::Material{"Shard", shardColor}};

        auto* fall = shard->AddComponent<TumblingPiece>();
        const Vector3 outward = mid + towardApex * 0.5f;  // from the pane's centre to the shard's
        if (underfoot)
            fall->velocity = outward * (0.8f + scatter(1)) + Vector3{0, -0.5f - 1.5f * scatter(2), 0};
        else
            fall->velocity = outward * (2 + 2 * scatter(1)) + Vector3{0, 1.5f + 2.5f * scatter(2), 0};
        fall->spinAxis = Vector3{scatter(3) - 0.5f, scatter(4) - 0.5f, scatter(5) - 0.5f}.normalized();
        if (fall->spinAxis.sqrMagnitude() == 0) fall->spinAxis = Vector3::right();
        fall->spinDegPerSec = 120 + 420 * scatter(6);
        fall->removeBelowY = kGoneBelowY;
    }
}

}  // namespace scenes::glass_bridge
