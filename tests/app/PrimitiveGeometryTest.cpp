/*
 * Builds each primitive mesh and measures it from its own vertices, so a change of size, winding
 * count or facing shows without drawing anything. One test walks a table of shapes through the
 * same checks of extent, indices and normals; the other pins which way the two flat shapes face.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/render/PrimitiveGeometry.h"

namespace {

struct Bounds {
    // Both corners start inside out, so the first vertex replaces them; a mesh without vertices
    // keeps 1e9 and -1e9 and fails the extent checks.
    glm::vec3 min{1e9f}, max{-1e9f};
};

Bounds BoundsOf(const app::MeshData& mesh) {
    Bounds b;
    for (const app::MeshVertex& v : mesh.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace

TEST(PrimitiveGeometryTest, EachPrimitiveHasTheEnginesSizeAndWholeTriangles) {
    struct Case {
        const char* name;
        app::MeshData (*build)();
        // Measured from the origin on both sides: the cylinder's 1 in y means it spans -1 to 1,
        // two units high.
        glm::vec3 halfExtent;
    };
    const Case cases[] = {
        {"box", app::BoxGeometry, {0.5f, 0.5f, 0.5f}},      {"sphere", app::SphereGeometry, {0.5f, 0.5f, 0.5f}},
        {"cylinder", app::CylinderGeometry, {0.5f, 1, 0.5f}}, {"capsule", app::CapsuleGeometry, {0.5f, 1, 0.5f}},
        {"plane", app::PlaneGeometry, {5, 0, 5}},           {"quad", app::QuadGeometry, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        app::MeshData mesh = c.build();
        Bounds b = BoundsOf(mesh);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.max[axis], c.halfExtent[axis], 1e-4) << c.name << " axis " << axis;
            EXPECT_NEAR(b.min[axis], -c.halfExtent[axis], 1e-4) << c.name << " axis " << axis;
        }
        ASSERT_FALSE(mesh.indices.empty()) << c.name;
        EXPECT_EQ(mesh.indices.size() % 3, 0u) << c.name;
        for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << c.name;
        for (const app::MeshVertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1, 1e-4) << c.name;
    }
}

TEST(PrimitiveGeometryTest, ThePlaneFacesUpAndTheQuadFacesBack) {
    for (const app::MeshVertex& v : app::PlaneGeometry().vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    for (const app::MeshVertex& v : app::QuadGeometry().vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
}
