/*
 * Builds each mesh by appending parts to an empty MeshData: flat quads and polygons, surfaces
 * turned around the y axis, and discs. Each part notes the vertex count before it adds its own
 * vertices and offsets its indices by that, so parts can follow one another in any order. Parts
 * never share vertices, even where they touch, because each needs its own normals there; that
 * keeps the edges between them sharp.
 */
#include "app/render/PrimitiveGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;
// Both the turned sides and the discs use this count, so a cylinder's rims meet without gaps.
constexpr int kSegments = 24;  // around the y axis
// Must stay even, so that one ring falls exactly on the equator, where CapsuleProfile splits the
// sphere.
constexpr int kRings = 12;     // from pole to pole of a sphere

std::uint32_t VertexCount(const MeshData& mesh) { return static_cast<std::uint32_t>(mesh.vertices.size()); }

/// A flat rectangle: `corner` plus combinations of the two edges, facing `normal`.
void AddQuad(MeshData& mesh, glm::vec3 corner, glm::vec3 edgeA, glm::vec3 edgeB, glm::vec3 normal) {
    std::uint32_t first = VertexCount(mesh);
    for (glm::vec3 p : {corner, corner + edgeA, corner + edgeA + edgeB, corner + edgeB})
        mesh.vertices.push_back({p, normal});
    // Two triangles share the diagonal from corner 0 to corner 2. The callers choose edges whose
    // cross product points against the normal: the box's +x face has z cross y, which is -x.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
}

/// A flat convex polygon facing `normal`, its corners in order round it, wound like AddQuad's.
void AddFace(MeshData& mesh, std::vector<glm::vec3> corners, glm::vec3 normal) {
    // Callers may list the corners either way round: if the cross product points along the normal,
    // the order is reversed to match AddQuad's winding. This needs at least three corners, the
    // first three not in one line. The list is taken by value because it may be reversed here.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) > 0)
        std::reverse(corners.begin(), corners.end());
    std::uint32_t first = VertexCount(mesh);
    for (glm::vec3 p : corners) mesh.vertices.push_back({p, normal});
    // A fan from corner 0, which covers the polygon only because it is convex: four corners give 0
    // 1 2 and 0 2 3, three give a single triangle.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        for (std::uint32_t k : {0u, i, i + 1}) mesh.indices.push_back(first + k);
}

/// Rings of vertices around y, from `profile` points (radius, height, normal in the xz-radial/y plane).
struct ProfilePoint {
    float radius, y, normalRadial, normalY;
};
// Turns the profile around y, making one ring of vertices per profile point and joining each ring
// to the next. A ring has 25 vertices for 24 segments: the last repeats the first one's place, so
// the index a + 1 needs no wrapping back to the ring's start.
void AddLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    std::uint32_t first = VertexCount(mesh);
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= kSegments; ++s) {
            float angle = 2 * kPi * static_cast<float>(s) / kSegments;
            float c = std::cos(angle), sn = std::sin(angle);
            mesh.vertices.push_back({{p.radius * c, p.y, p.radius * sn},
                                     glm::normalize(glm::vec3(p.normalRadial * c, p.normalY, p.normalRadial * sn))});
        }
    auto ringSize = static_cast<std::uint32_t>(kSegments + 1);
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            // a is on the lower ring and b is the same angle on the next one; with 25 vertices to
            // a ring, r = 1 and s = 2 give a = first + 27 and b = first + 52.
            std::uint32_t a = first + r * ringSize + s, b = a + ringSize;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
        }
}

/// A disc at height y facing up (+1) or down (-1).
void AddDisc(MeshData& mesh, float radius, float y, float facing) {
    std::uint32_t centre = VertexCount(mesh);
    glm::vec3 normal(0, facing, 0);
    mesh.vertices.push_back({{0, y, 0}, normal});
    // The rim also repeats its first point, so the last triangle, s = 23, ends on centre + 25, the
    // last vertex added.
    for (int s = 0; s <= kSegments; ++s) {
        float angle = 2 * kPi * static_cast<float>(s) / kSegments;
        mesh.vertices.push_back({{radius * std::cos(angle), y, radius * std::sin(angle)}, normal});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s)
        for (std::uint32_t i : {centre, centre + 1 + s, centre + 2 + s}) mesh.indices.push_back(i);
}

/// Rings of a hemisphere-capped profile: a sphere of `radius` split at the equator and its halves
/// moved apart by `halfHeight` up and down.
std::vector<ProfilePoint> CapsuleProfile(float radius, float halfHeight) {
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= kRings; ++r) {
        float polar = kPi * static_cast<float>(r) / kRings;  // 0 at the bottom pole
        float ny = -std::cos(polar), nr = std::sin(polar);
        // Rings 0 to 6 go down with the lower half and 7 to 12 go up with the upper half.
        float offset = r <= kRings / 2 ? -halfHeight : halfHeight;
        profile.push_back({radius * nr, radius * ny + offset, nr, ny});
        // The equator is added a second time at the upper height, so the two copies span the
        // straight side: for radius 0.5 and half height 0.5 it runs from y = -0.5 to 0.5 and the
        // poles lie at -1 and 1. A sphere skips this, as both copies would coincide.
        if (r == kRings / 2 && halfHeight > 0) profile.push_back({radius * nr, radius * ny + halfHeight, nr, ny});
    }
    return profile;
}

}  // namespace

MeshData BoxGeometry() {
    MeshData mesh;
    // Six separate quads give 24 vertices, since each corner needs three different normals.
    const float h = 0.5f;
    AddQuad(mesh, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
    AddQuad(mesh, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});
    AddQuad(mesh, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    AddQuad(mesh, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
    AddQuad(mesh, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    AddQuad(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return mesh;
}

MeshData SphereGeometry() {
    MeshData mesh;
    AddLathe(mesh, CapsuleProfile(0.5f, 0));
    return mesh;
}

MeshData CylinderGeometry() {
    MeshData mesh;
    // Two profile points with purely radial normals make the side; the discs that close it bring
    // their own rim vertices with vertical normals.
    AddLathe(mesh, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
    AddDisc(mesh, 0.5f, 1, 1);
    AddDisc(mesh, 0.5f, -1, -1);
    return mesh;
}

MeshData CapsuleGeometry() {
    MeshData mesh;
    AddLathe(mesh, CapsuleProfile(0.5f, 0.5f));
    return mesh;
}

MeshData PlaneGeometry() {
    MeshData mesh;
    AddQuad(mesh, {-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0});
    return mesh;
}

MeshData QuadGeometry() {
    MeshData mesh;
    AddQuad(mesh, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return mesh;
}

MeshData WedgeGeometry() {
    MeshData mesh;
    const float h = 0.5f;
    // The wedge's flat top narrows downward to this single edge at z = 0.
    const glm::vec3 edgeL{-h, -h, 0}, edgeR{h, -h, 0};
    AddFace(mesh, {{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, {0, 1, 0});
    // The slope runs 1 down for 0.5 along z, so (0, -1, -2) is perpendicular to it: 1 - 1 = 0.
    AddFace(mesh, {{-h, h, -h}, {h, h, -h}, edgeR, edgeL}, glm::normalize(glm::vec3(0, -1, -2)));
    AddFace(mesh, {{-h, h, h}, {h, h, h}, edgeR, edgeL}, glm::normalize(glm::vec3(0, -1, 2)));
    for (float side : {-h, h}) AddFace(mesh, {{side, h, -h}, {side, h, h}, {side, -h, 0}}, {side * 2, 0, 0});
    return mesh;
}

MeshData RingPieceGeometry() {
    MeshData mesh;
    // The piece spans 30 degrees centred on the +x axis, so twelve of them close a ring around y.
    // Its six steps cover 5 degrees each, the first from -15 to -10.
    constexpr float kInner = 0.3f, kOuter = 0.5f, kHalfAngle = kPi / 12, h = 0.5f;
    constexpr int kSteps = 6;
    auto at = [](float radius, float angle, float y) {
        return glm::vec3(radius * std::cos(angle), y, radius * std::sin(angle));
    };
    for (int i = 0; i < kSteps; ++i) {
        float a = -kHalfAngle + 2 * kHalfAngle * static_cast<float>(i) / kSteps;
        float b = -kHalfAngle + 2 * kHalfAngle * static_cast<float>(i + 1) / kSteps;
        for (float y : {-h, h})
            AddFace(mesh, {at(kInner, a, y), at(kOuter, a, y), at(kOuter, b, y), at(kInner, b, y)}, {0, y * 2, 0});
        // The curved faces are smooth: each vertex takes the radial normal of its own angle.
        for (float radius : {kInner, kOuter}) {
            float out = radius == kOuter ? 1.0f : -1.0f;
            std::vector<glm::vec3> corners{at(radius, a, -h), at(radius, b, -h), at(radius, b, h), at(radius, a, h)};
            // The direction halfway along the step stands for the whole face when choosing the
            // winding. AddFace would do the same but gives all corners one normal, which would
            // show the steps as flat facets.
            glm::vec3 middle = glm::normalize(glm::vec3(std::cos((a + b) / 2), 0, std::sin((a + b) / 2))) * out;
            if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), middle) > 0)
                std::reverse(corners.begin(), corners.end());
            std::uint32_t first = VertexCount(mesh);
            for (glm::vec3 p : corners) mesh.vertices.push_back({p, glm::normalize(glm::vec3(p.x, 0, p.z)) * out});
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + k);
        }
    }
    for (float end : {-kHalfAngle, kHalfAngle}) {
        // The tangent toward growing angles points out of the piece at its positive end and is
        // negated for the other.
        glm::vec3 outward = glm::vec3(-std::sin(end), 0, std::cos(end)) * (end > 0 ? 1.0f : -1.0f);
        AddFace(mesh, {at(kInner, end, -h), at(kOuter, end, -h), at(kOuter, end, h), at(kInner, end, h)}, outward);
    }
    return mesh;
}

}  // namespace app
