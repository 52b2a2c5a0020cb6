/*
 * Compiles and links a vertex and fragment shader pair into a program, and sets its uniforms while
 * skipping values already sent. Failures throw with the driver's log, and GL objects made up to
 * then are deleted first. The Set overloads all ask Changed, which records the value, so the
 * program must be in use before Set: glUniform* writes to the current program, and a value sent to
 * another would still be recorded here.
 */
#include "app/render/Shader.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

/// Throws `failure` with the driver's log, after deleting the shader or program, unless its
/// `status` (GL_COMPILE_STATUS or GL_LINK_STATUS) is set. The functions are the shader or the
/// program versions of glGet*iv, glGet*InfoLog and glDelete*.
template <typename GetParameter, typename GetLog, typename Delete>
void RequireStatus(GLuint object, GLenum status, GetParameter getParameter, GetLog getLog, Delete destroy,
                   const char* failure) {
    GLint ok = 0;
    getParameter(object, status, &ok);
    if (ok) return;
    // The log has to be read before the object is deleted; a longer one is cut to fit.
    char log[2048] = {};
    getLog(object, sizeof log, nullptr, log);
    destroy(object);
    throw std::runtime_error(std::string(failure) + ": " + log);
}

GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    // GL joins the two strings into one source, with the shared header first.
    const char* parts[] = {kShaderHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    RequireStatus(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
                  "shader does not compile");
    return shader;
}

}  // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader must be
        // deleted here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    RequireStatus(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
                  "shader does not link");
}

Shader::~Shader() { glDeleteProgram(program_); }

bool Shader::Changed(GLint location, const float* floats, int count) {
    // GL gives -1 for a uniform the program does not use, so there is nothing to send.
    if (location < 0) return false;
    auto [entry, added] = sent_.try_emplace(location);
    auto bytes = static_cast<std::size_t>(count) * sizeof(float);
    // The first value for a location is always sent, even zero. The comparison is by bytes and
    // covers only count floats, so a location must keep to one type.
    if (!added && std::memcmp(entry->second.data(), floats, bytes) == 0) return false;
    std::memcpy(entry->second.data(), floats, bytes);
    return true;
}

void Shader::Set(GLint location, int value) {
    // Floats hold whole numbers exactly up to 2^24, so different values within that range compare
    // as different.
    auto asFloat = static_cast<float>(value);
    if (Changed(location, &asFloat, 1)) glUniform1i(location, value);
}

void Shader::Set(GLint location, float value) {
    if (Changed(location, &value, 1)) glUniform1f(location, value);
}

void Shader::Set(GLint location, glm::vec2 value) {
    if (Changed(location, glm::value_ptr(value), 2)) glUniform2fv(location, 1, glm::value_ptr(value));
}

void Shader::Set(GLint location, glm::vec3 value) {
    if (Changed(location, glm::value_ptr(value), 3)) glUniform3fv(location, 1, glm::value_ptr(value));
}

void Shader::Set(GLint location, glm::vec4 value) {
    if (Changed(location, glm::value_ptr(value), 4)) glUniform4fv(location, 1, glm::value_ptr(value));
}

void Shader::Set(GLint location, const glm::mat4& value) {
    if (Changed(location, glm::value_ptr(value), 16)) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace app
