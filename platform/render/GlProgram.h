#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

namespace platform::gl {

// A linked shader program. Construction throws std::runtime_error with the compiler's log,
// since a shader that does not build is a bug in the game, not a condition to run on.
class Program {
  public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

// Owns one GL object name and deletes it with the matching call.
template <void (*Delete)(GLuint)>
class Name {
  public:
    Name() = default;
    explicit Name(GLuint id) : id_(id) {}
    ~Name() {
        if (id_ != 0) Delete(id_);
    }
    Name(Name&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    GLuint get() const { return id_; }

  private:
    GLuint id_ = 0;
};

void deleteBuffer(GLuint id);
void deleteVertexArray(GLuint id);
void deleteTexture(GLuint id);
void deleteFramebuffer(GLuint id);

using Buffer = Name<deleteBuffer>;
using VertexArray = Name<deleteVertexArray>;
using Texture = Name<deleteTexture>;
using Framebuffer = Name<deleteFramebuffer>;

Buffer makeBuffer();
VertexArray makeVertexArray();
Texture makeTexture();
Framebuffer makeFramebuffer();

// Declares `count` float components at `location` of the bound array buffer.
void floatAttribute(GLuint location, int count, int strideFloats, int offsetFloats,
                    bool perInstance = false);

}  // namespace platform::gl
