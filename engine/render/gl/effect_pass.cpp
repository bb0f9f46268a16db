/*
 * Gathers trails, particles and debug shapes as loose vertices and blends them over what has been
 * drawn. Each Draw overload sets its own state, then hands its vertices to DrawVertices, which
 * refills the one shared buffer and draws at once, so that the next fill may replace the contents.
 */
#include "engine/render/gl/effect_pass.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace engine::gl {
namespace {

constexpr std::size_t UsualVertexCount = 16384;

// Pulled a little toward the eye, along its ray, so that a trail shows on the ground that it lies in.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexRim;
uniform mat4 worldToClip;
uniform vec3 eye;
out vec4 color;
out vec2 rim;

void main() {
    gl_Position = worldToClip * vec4(mix(position, eye, 0.01), 1);
    color = vertexColor;
    rim = vertexRim;
})";

// At the centre, where rim is 0, the colour stays whole; at a length of 0.5 it is scaled by (1 -
// 0.25) squared, or 0.5625. Colour and alpha shrink together, as premultiplied blending needs.
constexpr const char* FragmentShader = R"(
in vec4 color;
in vec2 rim;
out vec4 result;

void main() {
    float inside = max(1.0 - dot(rim, rim), 0.0);
    result = color * (inside * inside);
})";

}

EffectPass::EffectPass()
    : program(VertexShader, FragmentShader),
      buffer(sizeof(EffectVertex), {{3, GL_FLOAT, offsetof(EffectVertex, position)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, color)},
                                    {2, GL_FLOAT, offsetof(EffectVertex, rim)}}) {
    triangles.reserve(UsualVertexCount);
}

void EffectPass::Draw(const View& view) {
    // Clearing keeps the capacity, so later frames seldom allocate.
    triangles.clear();
    for (const TrailRenderer* trail : TrailRenderer::AllEnabled()) trail->AddTriangles(triangles);
    for (const ParticleSystem* particles : ParticleSystem::AllEnabled()) {
        particles->AddTriangles(triangles, view.right, view.up);
    }
    // Depth is tested but not written, so nearer meshes hide effects while effects do not cut
    // holes in each other.
    DrawState{.testsDepth = true, .blends = true}.Apply();
    DrawVertices(view, GL_TRIANGLES, triangles);
}

void EffectPass::Draw(const View& view, const DebugDrawing& drawing) {
    DrawState{.blends = true}.Apply();
    DrawVertices(view, GL_TRIANGLES, drawing.Triangles());
    DrawVertices(view, GL_LINES, drawing.Lines());
}

void EffectPass::DrawVertices(const View& view, GLenum mode, const std::vector<EffectVertex>& vertices) {
    if (vertices.empty()) return;
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    program.Set("eye", view.eye);
    buffer.Fill<EffectVertex>(vertices, {}, GL_STREAM_DRAW);
    buffer.DrawInOrder(mode, vertices.size());
}

}
