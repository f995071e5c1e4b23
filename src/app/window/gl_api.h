#pragma once

// The one place that says which OpenGL the window talks to: OpenGL ES 3.0 (WebGL2) in the
// browser, OpenGL 3.3 core through libepoxy on the desktop. Renderer code includes this
// instead of a GL header and keeps to the calls both offer.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace ck::GlApi {

#ifdef __EMSCRIPTEN__
inline constexpr bool kEs = true;
inline constexpr int kMajorVersion = 3;
inline constexpr int kMinorVersion = 0;
// ES has no default float precision in fragment shaders and none for shadow samplers.
inline constexpr const char* kShaderHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";
#else
inline constexpr bool kEs = false;
inline constexpr int kMajorVersion = 3;
inline constexpr int kMinorVersion = 3;
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace ck::GlApi
