/*
 * Pairs a vertex array with its buffer: the constructor records the attribute layout, Upload fills
 * the buffer and Draw issues one counted draw call. Draw does not check `count` against what was
 * uploaded.
 */
#include "app/render/VertexArray.h"

#include "app/render/DrawCallCounter.h"

namespace app {

VertexArray::VertexArray(std::size_t vertexBytes, std::initializer_list<Attribute> attributes, GLenum usage)
    : vertexBytes_(vertexBytes), usage_(usage) {
    glGenVertexArrays(1, &array_);
    glBindVertexArray(array_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    GLuint index = 0;
    // glVertexAttribPointer records the buffer bound at that moment, so buffer_ is bound before
    // this loop. List order gives the shader locations, from 0.
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(vertexBytes_),
                              reinterpret_cast<const void*>(attribute.offset));
        ++index;
    }
    glBindVertexArray(0);
}

VertexArray::~VertexArray() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &array_);
}

void VertexArray::Upload(const void* vertices, std::size_t count) {
    if (count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Uploads of 100, 120 and 200 vertices give capacities of 100, 240 and 240. Reallocating drops
    // the old contents, which this upload overwrites anyway.
    if (count > capacity_) {
        capacity_ = capacity_ == 0 ? count : count * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * vertexBytes_), nullptr, usage_);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * vertexBytes_), vertices);
}

void VertexArray::Draw(GLenum mode, std::size_t count) const {
    glBindVertexArray(array_);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    DrawCallCounter::Add();
    glBindVertexArray(0);
}

}  // namespace app
