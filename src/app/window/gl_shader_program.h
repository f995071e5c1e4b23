#pragma once

#include <string>

namespace ck {

// A linked vertex + fragment program. Bodies are written without a version line, in
// what GLSL 3.30 core and GLSL ES 3.00 share (in/out, texture(), layout locations, no
// geometry stages); the program puts GlApi::kShaderHeader in front: "#version 330 core"
// on the desktop, "#version 300 es" and the precision lines in the browser. A compile or
// link error is logged with the driver's message, and the program is then not usable.
class GlShaderProgram {
 public:
  GlShaderProgram(const char* name, const char* vertexBody, const char* fragmentBody);
  ~GlShaderProgram();
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;

  bool Usable() const { return program_ != 0; }
  void Use() const;
  // -1 for a name the program lacks (or the compiler dropped as unused).
  int Uniform(const char* name) const;

 private:
  unsigned int Compile(unsigned int stage, const char* body) const;

  std::string name_;
  unsigned int program_ = 0;
};

}  // namespace ck
