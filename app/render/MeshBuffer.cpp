/*
 * Keeps a mesh's vertices and indices in GPU buffers and draws it instanced, with the per-instance
 * values coming from a buffer the caller owns. The constructor records in the vertex array
 * everything that stays the same between draws. DrawInstances then points the instance attributes
 * at the wanted slice, because neither the buffer nor the first instance is known earlier.
 */
#include "app/render/MeshBuffer.h"

#include <cstddef>

#include "app/render/DrawCallCounter.h"
#include "app/render/InstanceBatches.h"

namespace app {

namespace {

constexpr GLuint kFirstInstanceAttribute = 2;

/// Instance attributes: floats each, at offsets into InstanceData.
struct InstanceAttribute {
    GLint floats;
    std::size_t offset;
};
// An attribute holds at most four floats, so each matrix takes one location per column. The order
// here sets the locations: the first entry is 2, the last 10. It must match the shaders' inputs.
const InstanceAttribute kInstanceAttributes[] = {
    {4, offsetof(InstanceData, model)},
    {4, offsetof(InstanceData, model) + 4 * sizeof(float)},
    {4, offsetof(InstanceData, model) + 8 * sizeof(float)},
    {4, offsetof(InstanceData, model) + 12 * sizeof(float)},
    {3, offsetof(InstanceData, normalMatrix)},
    {3, offsetof(InstanceData, normalMatrix) + 3 * sizeof(float)},
    {3, offsetof(InstanceData, normalMatrix) + 6 * sizeof(float)},
    {4, offsetof(InstanceData, color)},
    {1, offsetof(InstanceData, gloss)},
};

}  // namespace

MeshBuffer::MeshBuffer(const MeshData& mesh)
    : vertices_(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)}, {3, offsetof(MeshVertex, normal)}},
                GL_STATIC_DRAW),
      indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    vertices_.Upload(mesh.vertices.data(), mesh.vertices.size());
    // The index buffer bound while the array is bound belongs to the array.
    vertices_.Bind();
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // The indices are 32-bit, which the GL_UNSIGNED_INT in DrawInstances relies on.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    GLuint location = kFirstInstanceAttribute;
    for ([[maybe_unused]] const InstanceAttribute& attribute : kInstanceAttributes) {
        glEnableVertexAttribArray(location);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
        ++location;
    }
    // Unbinding the array first keeps a later element buffer binding from replacing this mesh's
    // indices in it.
    VertexArray::Unbind();
}

MeshBuffer::~MeshBuffer() { glDeleteBuffers(1, &indices_); }

void MeshBuffer::DrawInstances(GLuint instances, std::size_t first, std::size_t count) const {
    if (count == 0) return;
    vertices_.Bind();
    // GL 3.3 and ES 3.0 have no base instance: the attributes start at the first instance instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    GLuint location = kFirstInstanceAttribute;
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER, so that binding has to come
    // first. With packed glm types an instance is 120 bytes, so for first = 3 the colour is read
    // from byte 3 * 120 + 100 = 460.
    for (const InstanceAttribute& attribute : kInstanceAttributes)
        glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(first * sizeof(InstanceData) + attribute.offset));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    DrawCallCounter::Add();
    VertexArray::Unbind();
}

}  // namespace app
