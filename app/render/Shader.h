// Shader: a linked OpenGL program built from a vertex and a fragment source, which sends each
// uniform only when its value changes.
#pragma once

#include "app/render/Gl.h"

#include <array>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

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

    /// Set a uniform of this program, which must be in use; a value equal to the one last sent
    /// to that location is not sent again.
    void Set(GLint location, int value);
    void Set(GLint location, float value);
    void Set(GLint location, glm::vec2 value);
    void Set(GLint location, glm::vec3 value);
    void Set(GLint location, glm::vec4 value);
    void Set(GLint location, const glm::mat4& value);

private:
    /// True when `floats` differ from what was last sent to `location` (and remembers them).
    bool Changed(GLint location, const float* floats, int count);

    GLuint program_ = 0;
    std::unordered_map<GLint, std::array<float, 16>> sent_;
};

}  // namespace app
