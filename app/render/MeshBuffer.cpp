/*
 * Uploads a mesh once and then draws it from its vertex array, which carries the vertex layout and
 * the index buffer together, so Draw binds nothing else.
 */
#include "app/render/MeshBuffer.h"

#include <cstddef>

namespace app {

MeshBuffer::MeshBuffer(const MeshData& mesh)
    : vertices_(sizeof(MeshVertex), {{3, offsetof(MeshVertex, position)}, {3, offsetof(MeshVertex, normal)}},
                GL_STATIC_DRAW),
      indexCount_(static_cast<GLsizei>(mesh.indices.size())) {
    vertices_.Upload(mesh.vertices.data(), mesh.vertices.size());
    // The index buffer bound while the array is bound belongs to the array.
    vertices_.Bind();
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    // Unbound so that an index buffer bound later cannot replace this one in the array.
    VertexArray::Unbind();
}

MeshBuffer::~MeshBuffer() { glDeleteBuffers(1, &indices_); }

void MeshBuffer::Draw() const {
    vertices_.Bind();
    // The null pointer is a byte offset: start at the first index.
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    VertexArray::Unbind();
}

}  // namespace app
