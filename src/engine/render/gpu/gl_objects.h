#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/render/material.h"

namespace Corvane::Engine {

/// Owns one object of the graphics context.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlHandle {
public:
    GlHandle() { generate(1, &_id); }
    GlHandle(GlHandle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~GlHandle() { release(1, &_id); }

    operator GLuint() const { return _id; }

private:
    GLuint _id = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;

/// Each kind of texture has its own unit, which the shaders' samplers are tied to.
enum class TextureUnit { Color, Distance, Instances, Shadow, Scratch };

void Bind(TextureUnit unit, GLuint texture);
/// A clamped texture with undefined pixels, left bound to the scratch unit.
GlTexture MakeTexture(GLenum format, Vector2Int size, GLenum filter = GL_LINEAR, int levels = 1);
void SetDepthTest(DepthTest test);
/// Describes one input of the bound vertex array. Bytes arrive in the shader as 0 to 1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// A vertex and a fragment shader. The constructor throws when they do not compile.
class GlProgram {
public:
    GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }

    /// These need the program to be in use.
    void Set(const char* name, const Vector2& value) const { glUniform2fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Vector3& value) const { glUniform3fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Vector4& value) const { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Matrix4& value) const { glUniformMatrix4fv(Locate(name), 1, false, &value[0].x); }

private:
    GLint Locate(const char* name) const { return glGetUniformLocation(_id, name); }
    void Attach(GLenum stage, const std::string& source) const;

    GLuint _id;
};

/// Something to draw into.
class Framebuffer {
public:
    enum class Kind { Plain, Multisampled, ShadowMap };

    Framebuffer(Vector2Int size, Kind kind);

    /// The one in the slot, replaced first if it is not of that size and kind.
    static Framebuffer& Ensure(std::unique_ptr<Framebuffer>& slot, Vector2Int size, Kind kind = Kind::Plain);

    Vector2Int size() const { return _size; }
    /// The colours, or a shadow map's depths.
    GLuint texture() const { return _texture; }

    void Bind() const;
    /// 0 is the window.
    void CopyTo(GLuint target, Vector2Int targetSize) const;
    void CopyTo(const Framebuffer& target) const { CopyTo(target._id, target._size); }

private:
    using Renderbuffer = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;

    void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format) const;

    Vector2Int _size;
    Kind _kind;
    GlHandle<glGenFramebuffers, glDeleteFramebuffers> _id;
    GlTexture _texture;
    Renderbuffer _color;
    Renderbuffer _depth;
};

}  // namespace Corvane::Engine
