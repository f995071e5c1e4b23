/*
 * Builds a GL program from two shader bodies in the constructor: each body is compiled behind the
 * shared header, then both are linked. A failed compile or link is logged and leaves program_ at
 * 0, the value that Usable, Uniform and the destructor test. The calls need a current OpenGL
 * context, destruction included.
 */
#include "app/window/gl_shader_program.h"

#include "app/window/gl_api.h"

#include <vector>

#include "platform/base/log.h"

namespace ck {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so an object with no log (length 0) still yields an empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

}  // namespace

GlShaderProgram::GlShaderProgram(const char* name, const char* vertexBody, const char* fragmentBody) : name_(name) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody);
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
      Log::Error("renderer: the " + name_ + " shaders do not link: " + InfoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // The linked program keeps its own executable, so the shader objects can go; when one stage
  // failed, this frees the other.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlShaderProgram::~GlShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

void GlShaderProgram::Use() const { glUseProgram(program_); }

int GlShaderProgram::Uniform(const char* name) const { return program_ ? glGetUniformLocation(program_, name) : -1; }

unsigned int GlShaderProgram::Compile(unsigned int stage, const char* body) const {
  const GLuint shader = glCreateShader(stage);
  // The header goes first because #version must precede the rest of the source.
  const char* sources[] = {GlApi::kShaderHeader, body};
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  Log::Error("renderer: the " + name_ + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
             " shader does not compile: " + InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace ck
