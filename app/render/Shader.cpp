#include "app/render/Shader.h"

#include <stdexcept>
#include <string>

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
    char log[2048] = {};
    getLog(object, sizeof log, nullptr, log);
    destroy(object);
    throw std::runtime_error(std::string(failure) + ": " + log);
}

GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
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
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    RequireStatus(program_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
                  "shader does not link");
}

Shader::~Shader() { glDeleteProgram(program_); }

}  // namespace app
