// Gl: the OpenGL the renderer draws with — 3.3 core through libepoxy on the desktop, WebGL2
// (OpenGL ES 3.0) in the browser — and what differs between the two for the shaders.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace app {

/// Put before every shader's source: the shading language's version and, for ES, its precision.
/// The sources themselves are the same for both.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

/// Lets the vertex shader size points (gl_PointSize). OpenGL ES always does.
inline void EnableShaderPointSize() {
#ifndef __EMSCRIPTEN__
    glEnable(GL_PROGRAM_POINT_SIZE);
#endif
}

}  // namespace app
