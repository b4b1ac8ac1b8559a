/*
 * Turns shader sources into linked GL programs and creates, deletes and describes the GL objects
 * the renderer uses. Failures surface as exceptions carrying the driver's log, with the GL objects
 * made so far released first. The calls act on the current GL context, so one must be current, for
 * destructors too.
 */
#include "platform/render/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace platform::gl {
namespace {

std::string infoLog(GLuint id, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zero byte, so text.data() is a valid empty string when GL reports a log length
    // of 0.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(id, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(id, length, nullptr, text.data());
    }
    return text.data();
}

GLuint compile(GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero byte, so GL is given the length explicitly.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // A throwing constructor never runs ~Program, so the vertex shader must be released by hand if
    // the fragment stage fails.
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Read the log before deleting the program it belongs to.
        const std::string log = infoLog(id_, true);
        glDeleteProgram(id_);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

void deleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void deleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void deleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void deleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}

Buffer makeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
VertexArray makeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
Texture makeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}
Framebuffer makeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}

void floatAttribute(GLuint location, int count, int strideFloats, int offsetFloats,
                    bool perInstance) {
    glEnableVertexAttribArray(location);
    // GL wants bytes: a stride of 7 floats and an offset of 3 become 28 and 12. The offset travels
    // as a pointer but counts from the start of the bound buffer.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE,
                          strideFloats * static_cast<GLsizei>(sizeof(float)),
                          reinterpret_cast<const void*>(offsetFloats * sizeof(float)));
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

}  // namespace platform::gl
