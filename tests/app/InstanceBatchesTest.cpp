// What the scene renderer's instanced calls draw: solid renderers one call per mesh however many
// there are, see-through ones farthest first with a call per run of one mesh.
#include "AppFixture.h"

#include "app/render/InstanceBatches.h"
#include "app/render/SceneDrawList.h"
#include "platform/render/Renderer.h"
#include "support/HeadlessTest.h"

namespace {

using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Renderer;
using engine::Vector3;

constexpr std::size_t kMeshes = 6;

class InstanceBatchesTest : public testing_support::HeadlessTest {
protected:
    Renderer* Add(PrimitiveMesh mesh, Vector3 at, float alpha = 1, Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create("part");
        go->transform().set_position(at);
        go->transform().set_localScale(scale);
        auto* renderer = go->AddComponent<Renderer>();
        renderer->mesh = mesh;
        renderer->material().color.a = alpha;
        return renderer;
    }
    /// The batches of `range` as (mesh, count) pairs.
    std::vector<std::pair<std::size_t, std::size_t>> Calls(app::BatchRange range) const {
        std::vector<std::pair<std::size_t, std::size_t>> calls;
        for (std::size_t b = range.begin; b < range.end; ++b)
            calls.emplace_back(batches.batches()[b].mesh, batches.batches()[b].count);
        return calls;
    }
    app::SceneDrawList list;
    app::InstanceBatches batches;
};

std::size_t Index(PrimitiveMesh mesh) { return static_cast<std::size_t>(mesh); }

TEST_F(InstanceBatchesTest, ThousandsOfSolidPartsTakeOneCallPerMeshInTheirOrderAndFlatOnesNone) {
    const PrimitiveMesh meshes[] = {PrimitiveMesh::Capsule, PrimitiveMesh::Sphere, PrimitiveMesh::Box};
    for (int i = 0; i < 3000; ++i) Add(meshes[i % 3], {static_cast<float>(i), 0, 0});
    Add(PrimitiveMesh::Cylinder, {}, 1, {1, 0, 1});  // scaled flat: nothing to draw
    Renderer* glossy = Add(PrimitiveMesh::Sphere, {-1, 0, 0});
    glossy->material().gloss = 0.8f;
    Step();

    list.Collect();
    app::BatchRange solid = batches.AddGrouped(list.opaque(), kMeshes);
    using Call = std::pair<std::size_t, std::size_t>;
    EXPECT_EQ(Calls(solid), (std::vector<Call>{{Index(PrimitiveMesh::Box), 1000},
                                               {Index(PrimitiveMesh::Sphere), 1001},
                                               {Index(PrimitiveMesh::Capsule), 1000}}));
    // Within a mesh, the list's order: the spheres from x = 1 on, the glossy one last.
    const app::InstanceBatch& spheres = batches.batches()[solid.begin + 1];
    EXPECT_FLOAT_EQ(batches.instances()[spheres.first].model[3].x, 1);
    EXPECT_FLOAT_EQ(batches.instances()[spheres.first + spheres.count - 1].model[3].x, -1);
    EXPECT_FLOAT_EQ(batches.instances()[spheres.first + spheres.count - 1].gloss, 0.8f);
}

TEST_F(InstanceBatchesTest, SeeThroughPartsAreDrawnFarthestFirstARunOfOneMeshToACall) {
    Add(PrimitiveMesh::Box, {0, 0, 1});                     // solid, a box like the panes
    Add(PrimitiveMesh::Box, {0, 0, 5}, 0.5f);               // pane, 5 away
    Add(PrimitiveMesh::Box, {0, 0, 9}, 0.5f);               // pane, 9 away
    Add(PrimitiveMesh::Sphere, {0, 0, 7}, 0.5f);            // bubble between them
    Add(PrimitiveMesh::Box, {0, 0, 8}, 0.5f);               // pane, 8 away
    Add(PrimitiveMesh::Box, {0, 8, 0}, 0.5f)->gameObject().name = "twin";  // also 8 away: after its twin
    Step();

    list.Collect();
    list.SortSeeThroughBackToFront(Vector3::zero());
    std::vector<float> distances;
    for (const Renderer* r : list.transparent()) distances.push_back(r->transform().position().magnitude());
    EXPECT_EQ(distances, (std::vector<float>{9, 8, 8, 7, 5}));
    EXPECT_EQ(list.transparent()[2]->gameObject().name, "twin") << "equals keep their creation order";

    app::BatchRange solid = batches.AddGrouped(list.opaque(), kMeshes);
    app::BatchRange seeThrough = batches.AddInOrder(list.transparent(), kMeshes);
    using Call = std::pair<std::size_t, std::size_t>;
    EXPECT_EQ(Calls(solid), (std::vector<Call>{{Index(PrimitiveMesh::Box), 1}}));
    // The first pane does not join the solid box's call before it: it is blended, the box not.
    EXPECT_EQ(Calls(seeThrough), (std::vector<Call>{{Index(PrimitiveMesh::Box), 3},
                                                    {Index(PrimitiveMesh::Sphere), 1},
                                                    {Index(PrimitiveMesh::Box), 1}}));
}

}  // namespace
