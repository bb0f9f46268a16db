#include "engine/render/gl/sky_pass.h"

#include <array>
#include <cmath>
#include <string>

namespace engine::gl {
namespace {

constexpr int CellsAcross = 16;
constexpr int CellsUp = 9;
/// Degrees around the sun in which its glow changes too fast to be drawn from the corners of the cells.
constexpr float Halo = 25;

constexpr const char* SkyColor = R"(
uniform vec3 right, up, forward, towardSun, sunColor, zenithColor, horizonColor;

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    vec3 sky = mix(zenithColor, horizonColor, low * low * low);
    float fromSun = 1.0 - dot(direction, towardSun);
    float glow = 0.5 / (1.0 + 40.0 * fromSun) * (1.0 - low * low);
    float disc = clamp(6.0 - 6000.0 * fromSun, 0.0, 1.0);
    return mix(sky, sunColor, glow) + disc * sunColor;
}
)";

// Cells that cover the screen at the far clip, their colour worked out at their corners. A pixel only blends them,
// which the software renderer does at a fraction of the price of working it out.
constexpr const char* CellsVertexShader = R"(
out vec3 color;

void main() {
    const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
    int cell = gl_VertexID / 6;
    vec2 at = vec2(ivec2(cell % CELLS_ACROSS, cell / CELLS_ACROSS) + corners[gl_VertexID % 6]);
    at = at / vec2(CELLS_ACROSS, CELLS_UP) * 2.0 - 1.0;
    gl_Position = vec4(at, 1, 1);
    color = SkyColor(normalize(forward + at.x * right + at.y * up));
})";

constexpr const char* CellsFragmentShader = R"(
in vec3 color;
out vec4 result;

void main() {
    result = vec4(color, 1);
})";

// Around the sun, every pixel works its colour out.
constexpr const char* HaloVertexShader = R"(
uniform vec4 box;
out vec3 ray;

void main() {
    vec2 corner = mix(box.xy, box.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = vec4(corner, 1, 1);
    ray = forward + corner.x * right + corner.y * up;
})";

constexpr const char* HaloFragmentShader = R"(
in vec3 ray;
out vec4 result;

void main() {
    result = vec4(SkyColor(normalize(ray)), 1);
})";

std::string Defines() {
    return "#define CELLS_ACROSS " + std::to_string(CellsAcross) + "\n#define CELLS_UP " + std::to_string(CellsUp) +
           "\n" + SkyColor;
}

/// Where on the screen the halo lies, from -1 to 1: the least and the most of x and y. Empty if it is out of view.
Vector4 HaloBox(const View& view, Vector3 towardSun) {
    const Vector3 across = glm::normalize(glm::cross(towardSun, std::abs(towardSun.y) < 0.9f ? WorldUp : WorldRight));
    const Vector3 other = glm::cross(towardSun, across);
    const float angle = Halo * RadiansPerDegree;
    Vector2 low(INFINITY), high(-INFINITY);
    int behind = 0;
    constexpr int Points = 24;
    for (int point = 0; point < Points; ++point) {
        const float turn = static_cast<float>(point) * 2 * Pi / Points;
        const Vector3 direction =
            std::cos(angle) * towardSun + std::sin(angle) * (std::cos(turn) * across + std::sin(turn) * other);
        const float depth = glm::dot(direction, view.forward);
        if (depth <= 0.05f) {
            ++behind;
            continue;
        }
        const Vector2 at(glm::dot(direction, view.right) / (depth * view.halfSize.x),
                         glm::dot(direction, view.up) / (depth * view.halfSize.y));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    if (behind == Points) return Vector4(1, 1, -1, -1);
    if (behind > 0) return Vector4(-1, -1, 1, 1);
    // The points lie on the halo's edge, and the lines between them cut a little into it.
    const Vector2 margin = (high - low) * 0.05f;
    return Vector4(glm::max(low - margin, -1.0f), glm::min(high + margin, 1.0f));
}

}

SkyPass::SkyPass()
    : cells(CellsVertexShader, CellsFragmentShader, Defines().c_str()),
      halo(HaloVertexShader, HaloFragmentShader, Defines().c_str()) {}

void SkyPass::Draw(const Frame& frame) const {
    DrawState{.testsDepth = true}.Apply();
    const Vector3 towardSun = frame.environment.TowardSun();
    for (const Program* program : {&cells, &halo}) {
        program->Use();
        program->Set("right", frame.view.right * frame.view.halfSize.x);
        program->Set("up", frame.view.up * frame.view.halfSize.y);
        program->Set("forward", frame.view.forward);
        program->Set("towardSun", towardSun);
        program->Set("sunColor", frame.environment.sunColor);
        program->Set("zenithColor", frame.environment.zenithColor);
        program->Set("horizonColor", frame.environment.horizonColor);
        if (program == &cells) {
            noVertices.DrawInOrder(GL_TRIANGLES, 6L * CellsAcross * CellsUp);
            continue;
        }
        const Vector4 box = HaloBox(frame.view, towardSun);
        if (box.x >= box.z || box.y >= box.w) continue;
        program->Set("box", box);
        noVertices.DrawInOrder(GL_TRIANGLE_STRIP, 4);
    }
}

}
