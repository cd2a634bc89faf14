/*
 * Wraps the OpenGL ES objects that rendering is built on: textures, vertex attributes, shader
 * programs and framebuffers. Much of it works through OpenGL's current bindings, so the order of
 * calls matters: a helper binds an object and leaves it bound, and the calls after it act on that
 * object. Failures to compile, link or complete a framebuffer are thrown as runtime errors.
 */
#include "engine/render/gpu/gl_objects.h"

#include <array>
#include <stdexcept>

namespace Corvane::Engine {

// The unit stays active afterwards, so texture calls that follow act on this texture.
void Bind(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

// The texture is still bound to the Scratch unit on return, which the Framebuffer constructor
// relies on to set one more parameter. Storage is fixed in size and format from here on. With
// several levels, the filter argument governs enlargement alone.
GlTexture MakeTexture(GLenum format, Vector2Int size, GLenum filter, int levels) {
    GlTexture texture;
    Bind(TextureUnit::Scratch, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The enumerator's number is the index, so this table and DepthTest have to keep the same order. A
// value past the end throws from at.
void SetDepthTest(DepthTest test) {
    constexpr std::array<GLenum, 8> functions{GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                              GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    glDepthFunc(functions.at(static_cast<std::size_t>(test)));
}

// Describes the buffer now bound to GL_ARRAY_BUFFER and stores that in the bound vertex array, so
// both have to be bound beforehand. Bytes are normalized, so that 255 reaches the shader as 1.0;
// floats arrive unchanged.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offset));
}

GlProgram::GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : _id(glCreateProgram()) {
    // The version has to open the source, so the defines come after it and not before.
    const std::string preamble = "#version 300 es\n" + defines + "\nprecision highp float;\n";
    Attach(GL_VERTEX_SHADER, preamble + vertexSource);
    Attach(GL_FRAGMENT_SHADER, preamble + fragmentSource);
    glLinkProgram(_id);

    GLint isLinked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not link: ") + log.data());
    }

    // Setting a uniform acts on the program in use. The sampler units stay with the program, so
    // later draws need to bind textures only to the matching units.
    Use();
    glUniform1i(Locate("colorMap"), static_cast<int>(TextureUnit::Color));
    glUniform1i(Locate("distanceMap"), static_cast<int>(TextureUnit::Distance));
    glUniform1i(Locate("instances"), static_cast<int>(TextureUnit::Instances));
    glUniform1i(Locate("shadowMap"), static_cast<int>(TextureUnit::Shadow));
}

void GlProgram::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    std::array<char, 2048> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // The log has to be read before the shader is deleted. Deleting an attached shader just marks
    // it, and OpenGL frees it once no program holds it. The status is acted on last, so the shader
    // is given up even when this throws.
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(_id, shader);
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

// Binding comes first because attachments go to the bound framebuffer; it is still bound, with its
// viewport set, when the constructor ends.
Framebuffer::Framebuffer(Vector2Int size, Kind kind) : _size(size), _kind(kind) {
    Bind();
    if (kind == Kind::ShadowMap) {
        _texture = MakeTexture(GL_DEPTH_COMPONENT16, size);
        // Sampling then returns the outcome of comparing a reference depth with the stored one,
        // not the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    } else {
        Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    }
    // Multisampled colour goes to a renderbuffer, which shaders cannot sample, so it leaves
    // _texture unset and has to be read out through CopyTo.
    if (kind == Kind::Multisampled) Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    if (kind == Kind::Plain) {
        _texture = MakeTexture(GL_RGBA8, size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics device cannot draw a picture of this size");
    }
}

// The new framebuffer is complete before the old one is released, so if building it throws, the
// slot keeps what it had. A reference from an earlier call dies when the size or kind changes.
Framebuffer& Framebuffer::Ensure(std::unique_ptr<Framebuffer>& slot, Vector2Int size, Kind kind) {
    if (!slot || slot->_size != size || slot->_kind != kind) slot = std::make_unique<Framebuffer>(size, kind);
    return *slot;
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, _size.x, _size.y);
}

// Copies colour but no depth. OpenGL ES demands equal rectangles when the source is multisampled,
// so such a framebuffer needs a targetSize equal to its own; others may be scaled. Afterwards
// drawing goes to the target, while the viewport is as it was.
void Framebuffer::CopyTo(GLuint target, Vector2Int targetSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                      targetSize == _size ? GL_NEAREST : GL_LINEAR);
}

void Framebuffer::Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format) const {
    constexpr int samples = 4;
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples means ordinary storage. Colour and depth both take their count from _kind, as a
    // framebuffer is complete only when its attachments agree on it.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _kind == Kind::Multisampled ? samples : 0, format, _size.x,
                                     _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace Corvane::Engine
