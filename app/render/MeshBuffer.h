// MeshBuffer: a mesh uploaded to the GPU (vertex array, vertices, triangle indices), drawn many
// times in one call with per-instance data read from another buffer.
#pragma once

#include "app/render/Gl.h"

#include <cstddef>

#include "app/render/PrimitiveGeometry.h"
#include "app/render/VertexArray.h"

namespace app {

class MeshBuffer {
public:
    /// Attribute 0 is the position, 1 the normal; 2 to 10 are read per instance (InstanceData:
    /// the model matrix's columns, the normal matrix's columns, the colour, the gloss).
    explicit MeshBuffer(const MeshData& mesh);
    ~MeshBuffer();
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;

    /// Draws `count` instances, those from `first` on in `instances` (an array of InstanceData).
    void DrawInstances(GLuint instances, std::size_t first, std::size_t count) const;

private:
    VertexArray vertices_;
    GLuint indices_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace app
