/*
 * Chooses where the frame is drawn and brings the finished colour to the window. Begin makes new
 * multisampled buffers only when the size or the wanted count of samples changes. End resolves
 * them, and has nothing to do if the window was drawn to directly.
 */
#include "engine/render/gl/scene_target.h"

#include <algorithm>

namespace engine::gl {
namespace {

GLint Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}

SceneTarget::Multisampled::Multisampled(glm::ivec2 size, int samples) {
    // Samples resolve only into the very same format.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The alpha bits are those of the bound framebuffer, so the window has to be bound first.
    const GLenum colorFormat = Query(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Asking for more than GL_MAX_SAMPLES is an error and would leave the buffer without
        // storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, Query(GL_MAX_SAMPLES)), format, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, colorFormat, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SceneTarget::Begin(glm::ivec2 newSize, int wantedSamples) {
    if (newSize != size || wantedSamples != samples) {
        size = newSize;
        samples = wantedSamples;
        multisampled.reset();
        if (samples > 1) multisampled.emplace(size, samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? GLuint(multisampled->framebuffer) : 0);
    glViewport(0, 0, size.x, size.y);
    SolidState.Apply();
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SceneTarget::End() const {
    if (!multisampled) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A resolve cannot scale, so both rectangles are the same.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}
