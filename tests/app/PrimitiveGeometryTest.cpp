#include <gtest/gtest.h>

#include <string>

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

struct PrimitiveCase {
    const char* name;
    app::MeshData (*build)();
    glm::vec3 min, max;
};

const PrimitiveCase kPrimitives[] = {
    {"box", app::BoxGeometry, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"sphere", app::SphereGeometry, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {"cylinder", app::CylinderGeometry, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"capsule", app::CapsuleGeometry, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    {"plane", app::PlaneGeometry, {-5, 0, -5}, {5, 0, 5}},
    {"quad", app::QuadGeometry, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    {"wedge", app::WedgeGeometry, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    // 30 degrees of a ring about +x: the inner arc's ends are its nearest points to the axis.
    {"ring piece", app::RingPieceGeometry, {0.3f * 0.9659258f, -0.5f, -0.5f * 0.2588190f},
     {0.5f, 0.5f, 0.5f * 0.2588190f}},
};

TEST(PrimitiveGeometryTest, EachPrimitiveHasItsSizeAndWholeTriangles) {
    for (const PrimitiveCase& c : kPrimitives) {
        app::MeshData mesh = c.build();
        Bounds b = BoundsOf(mesh);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.max[axis], c.max[axis], 1e-4) << c.name << " axis " << axis;
            EXPECT_NEAR(b.min[axis], c.min[axis], 1e-4) << c.name << " axis " << axis;
        }
        ASSERT_FALSE(mesh.indices.empty()) << c.name;
        EXPECT_EQ(mesh.indices.size() % 3, 0u) << c.name;
        for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << c.name;
        for (const app::MeshVertex& v : mesh.vertices) ASSERT_NEAR(glm::length(v.normal), 1, 1e-4) << c.name;
    }
}

// The flat-faced meshes wind every triangle as the box does about its normals (the turned ones,
// sphere, cylinder and capsule, are built another way and left out), and every normal of a solid
// points out of it: no face is drawn or lit inside out.
TEST(PrimitiveGeometryTest, FacesAreWoundAlikeAndNormalsPointOut) {
    for (const PrimitiveCase& c : kPrimitives) {
        app::MeshData mesh = c.build();
        glm::vec3 middle = (c.min + c.max) * 0.5f;
        const std::string name = c.name;
        const bool flatFaced = name != "sphere" && name != "cylinder" && name != "capsule";
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const app::MeshVertex& a = mesh.vertices[mesh.indices[t]];
            const app::MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
            const app::MeshVertex& d = mesh.vertices[mesh.indices[t + 2]];
            glm::vec3 facing = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(facing) < 1e-7f) continue;  // a pole's sliver
            if (flatFaced) ASSERT_LT(glm::dot(facing, a.normal + b.normal + d.normal), 0) << c.name << " triangle " << t / 3;
        }
        if (c.min.y == c.max.y || c.min.z == c.max.z) continue;  // flat: no inside
        for (const app::MeshVertex& v : mesh.vertices)
            ASSERT_GT(glm::dot(v.normal, v.position - middle), 0) << c.name;
    }
}

TEST(PrimitiveGeometryTest, ThePlaneFacesUpAndTheQuadFacesBack) {
    for (const app::MeshVertex& v : app::PlaneGeometry().vertices) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    for (const app::MeshVertex& v : app::QuadGeometry().vertices) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
}
