// VertexArray: an OpenGL vertex array with the one vertex buffer it reads, whose vertices are
// structs of float attributes.
#pragma once

#include "app/render/Gl.h"

#include <cstddef>
#include <initializer_list>

namespace app {

class VertexArray {
public:
    /// Attribute i of the shader reads `floats` floats at `offset` bytes into each vertex.
    struct Attribute {
        GLint floats;
        std::size_t offset;
    };

    /// `usage` is the buffer's hint: GL_STATIC_DRAW for data uploaded once, GL_STREAM_DRAW or
    /// GL_DYNAMIC_DRAW for data replaced every frame.
    VertexArray(std::size_t vertexBytes, std::initializer_list<Attribute> attributes, GLenum usage);
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    /// Replaces the first `count` vertices. The first upload sizes the buffer to fit; later ones
    /// that do not fit grow it to twice what they need.
    void Upload(const void* vertices, std::size_t count);
    /// Binds the array (and so the index buffer bound while it was bound).
    void Bind() const { glBindVertexArray(array_); }
    static void Unbind() { glBindVertexArray(0); }
    /// Draws the first `count` vertices as `mode` primitives.
    void Draw(GLenum mode, std::size_t count) const;

private:
    GLuint array_ = 0, buffer_ = 0;
    std::size_t vertexBytes_;
    std::size_t capacity_ = 0;  // vertices the buffer holds
    GLenum usage_;
};

}  // namespace app
