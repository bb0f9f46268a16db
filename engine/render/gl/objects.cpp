/*
 * Wraps the OpenGL calls for vertex buffers, drawing, render switches and texture sampling. A
 * VertexBuffer fixes its layout once, in the constructor, and can then be filled and drawn
 * repeatedly; filling and drawing bind its vertex array, which brings back the layout and the
 * index buffer.
 */
#include "engine/render/gl/objects.h"

namespace engine::gl {
namespace {

/// OpenGL takes an offset into a buffer as a pointer.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}

VertexBuffer::VertexBuffer(std::size_t stride, std::initializer_list<Attribute> attributes) {
    // The vertex array must be bound first, since it records the index buffer and, for each
    // attribute, the vertex buffer bound at that moment.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than GL_FLOAT are normalized: an unsigned byte of 255 reaches the shader as
        // 1.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
    }
}

void VertexBuffer::FillBytes(std::span<const std::byte> newVertices, std::span<const GLuint> newIndices, GLenum usage) {
    glBindVertexArray(array);
    // Binding the vertex array does not restore this binding, unlike that of the index buffer, so
    // it is set here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(newVertices), newVertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(newIndices)), newIndices.data(), usage);
}

void VertexBuffer::DrawIndexed(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(array);
    // The offset is in bytes: a first index of 6 gives 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, AsPointer(firstIndex * sizeof(GLuint)));
}

void VertexBuffer::DrawIndexed(std::span<const Range> ranges) const {
    for (const Range& range : ranges) DrawIndexed(range.first, range.count);
}

void VertexBuffer::DrawInOrder(GLenum mode, std::size_t count) const {
    glBindVertexArray(array);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
}

void DrawState::Apply() const {
    (testsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(writesDepth);
    (cullsBackFaces ? glEnable : glDisable)(GL_CULL_FACE);
    (blends ? glEnable : glDisable)(GL_BLEND);
}

void SetSampling(GLenum target, GLint reduction) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, reduction);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}
