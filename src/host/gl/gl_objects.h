#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/math.h"
#include "engine/graphics/gpu_resource.h"

namespace host {

/// Owns one OpenGL object. The context in which it was made must be current when it is destroyed.
template <auto Generate, auto Delete>
class GlObject {
public:
  GlObject() { Generate(1, &_name); }
  GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~GlObject() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders.
class GlProgram {
public:
  /// The sources come without their version and precision lines. Throws std::runtime_error with the compiler's message.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  /// -1, which OpenGL ignores, for a uniform that the program does not have.
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
  GLuint _name;
};

/// The renderer's copies of one kind of resource, each made when first asked for.
template <class Copy>
class GlCache {
public:
  template <class Resource>
  Copy& operator[](const Resource& resource) {
    return _entries.try_emplace(resource.Identity().get(), resource).first->second.copy;
  }

  /// Lets go of the copies whose resources are gone.
  void Sweep() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.identity.expired(); });
  }

private:
  struct Entry {
    explicit Entry(const auto& resource) : identity(resource.Identity()), copy(resource) {}

    std::weak_ptr<const char> identity;
    Copy copy;
  };

  std::unordered_map<const char*, Entry> _entries;
};

/// Describes one attribute of the records in the bound array buffer. Bytes are read as 0 to 1.
void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor = 0);

/// Replaces the buffer's contents and leaves it bound.
void Upload(GLenum target, GLuint buffer, const auto& records, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(records.size() * sizeof(records[0])), records.data(), usage);
}

/// Sets how the bound texture is read.
void SetSampling(GLint minification, GLint wrap);

/// OpenGL takes a place in the bound buffer in the shape of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace host
