/*
 * Compiles and links shader pairs, and wraps the calls that describe vertex attributes and texture
 * sampling. These helpers act on whatever is bound at the time.
 */
#include "host/gl/gl_objects.h"

#include <array>
#include <stdexcept>

namespace host {
namespace {

/// Returns the compiler's complaints, if it failed.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
  // The version must come first. The line directive then makes the compiler's messages count from
  // the caller's own source.
  const std::string text = "#version 300 es\nprecision highp float;\n#line 1\n" + std::string(source);
  const char* lines = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Filled with zeros, so a successful compilation returns an empty string.
  std::array<char, 1024> log{};
  if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // OpenGL merely marks an attached shader for deletion; it goes away with the program.
  glDeleteShader(shader);
  return log.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : _name(glCreateProgram()) {
  std::string complaints = Attach(_name, GL_VERTEX_SHADER, vertexSource);
  complaints += Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_name);

  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) return;

  std::array<char, 1024> log{};
  glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
  // The destructor does not run when a constructor throws, so the program is deleted here.
  glDeleteProgram(_name);
  throw std::runtime_error(complaints.empty() ? log.data() : complaints);
}

void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
  glEnableVertexAttribArray(index);
  // Bytes are normalized, so 255 arrives as 1, while floats pass unchanged.
  glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
  glVertexAttribDivisor(index, divisor);
}

void SetSampling(GLint minification, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace host
