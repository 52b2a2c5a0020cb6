// Shader: a linked OpenGL program built from a vertex and a fragment source.
#pragma once

#include "app/render/Gl.h"

namespace app {

class Shader {
public:
    /// Compiles and links, each source after kShaderHeader (so the sources have no #version
    /// line); throws std::runtime_error with the driver's log when that fails.
    Shader(const char* vertexSource, const char* fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace app
