// MeshBuffer: a mesh uploaded to the GPU (vertex array, vertices, triangle indices).
#pragma once

#include "app/render/Gl.h"

#include "app/render/PrimitiveGeometry.h"
#include "app/render/VertexArray.h"

namespace app {

class MeshBuffer {
public:
    /// Attribute 0 is the position, 1 the normal.
    explicit MeshBuffer(const MeshData& mesh);
    ~MeshBuffer();
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;

    void Draw() const;

private:
    VertexArray vertices_;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace app
