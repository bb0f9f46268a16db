#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

/// The renderer's own parts; nothing outside engine/render includes them.
namespace engine::gl {

/// Owns one OpenGL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// One input of a vertex shader. Whole numbers arrive as fractions of their range.
struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

/// Of a list of indices.
struct Range {
    std::size_t first;
    std::size_t count;
};

/// Vertices of one layout, with their indices if they have any.
class VertexBuffer {
public:
    /// The attributes take the locations 0, 1, ... in their order.
    VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void Fill(std::span<const Vertex> newVertices, std::span<const GLuint> newIndices, GLenum usage) {
        FillBytes(std::as_bytes(newVertices), newIndices, usage);
    }

    void DrawIndexed(std::size_t firstIndex, std::size_t count) const;
    void DrawIndexed(std::span<const Range> ranges) const;
    void DrawInOrder(GLenum mode, std::size_t count) const;

private:
    void FillBytes(std::span<const std::byte> newVertices, std::span<const GLuint> newIndices, GLenum usage);

    VertexArray array;
    Buffer vertices;
    Buffer indices;
};

/// The switches that the passes differ in. Each pass sets them all.
struct DrawState {
    bool testsDepth = false;
    bool writesDepth = false;
    bool cullsBackFaces = false;
    bool blends = false;  ///< Premultiplied.

    void Apply() const;
};

constexpr DrawState SolidState{.testsDepth = true, .writesDepth = true, .cullsBackFaces = true};

/// Has the bound texture clamped to its edges, magnified smoothly, and reduced by that filter.
void SetSampling(GLenum target, GLint reduction);

}
