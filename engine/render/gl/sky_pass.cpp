#include "engine/render/gl/sky_pass.h"

namespace engine::gl {
namespace {

// One triangle that covers the screen, at the far clip.
constexpr const char* VertexShader = R"(
uniform vec3 right, up, forward;
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1, 1);
    ray = forward + corner.x * right + corner.y * up;
})";

constexpr const char* FragmentShader = R"(
in vec3 ray;
uniform vec3 towardSun, sunColor, zenithColor, horizonColor;
out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - max(direction.y, 0.0);
    vec3 sky = mix(zenithColor, horizonColor, low * low * low);
    float fromSun = 1.0 - dot(direction, towardSun);
    float glow = 0.5 / (1.0 + 40.0 * fromSun) * (1.0 - low * low);
    float disc = clamp(6.0 - 6000.0 * fromSun, 0.0, 1.0);
    result = vec4(mix(sky, sunColor, glow) + disc * sunColor, 1);
})";

}

SkyPass::SkyPass() : program(VertexShader, FragmentShader) {}

void SkyPass::Draw(const Frame& frame) const {
    program.Use();
    program.Set("right", frame.view.right * frame.view.halfSize.x);
    program.Set("up", frame.view.up * frame.view.halfSize.y);
    program.Set("forward", frame.view.forward);
    program.Set("towardSun", frame.environment.TowardSun());
    program.Set("sunColor", frame.environment.sunColor);
    program.Set("zenithColor", frame.environment.zenithColor);
    program.Set("horizonColor", frame.environment.horizonColor);
    DrawState{.testsDepth = true}.Apply();
    noVertices.DrawInOrder(GL_TRIANGLES, 3);
}

}
