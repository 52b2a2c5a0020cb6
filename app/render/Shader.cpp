#include "app/render/Shader.h"

#include <stdexcept>
#include <string>

namespace app {

namespace {

/// The driver's log of a shader or program (getLog is glGetShaderInfoLog or glGetProgramInfoLog).
template <typename GetLog>
std::string InfoLog(GLuint object, GetLog getLog) {
    char log[2048] = {};
    getLog(object, sizeof log, nullptr, log);
    return log;
}

GLuint Compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(shader, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + log);
    }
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
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(program_, glGetProgramInfoLog);
        glDeleteProgram(program_);
        throw std::runtime_error("shader does not link: " + log);
    }
}

Shader::~Shader() { glDeleteProgram(program_); }

}  // namespace app
