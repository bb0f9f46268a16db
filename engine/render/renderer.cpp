/*
 * Draws a frame in a fixed order: shadow maps, opaque surfaces, sky, transparent surfaces,
 * effects, and lastly the overlay over the result. `Draw` first updates the geometry that the
 * shadow and surface passes share, and skips the scene when no camera is enabled. The passes live
 * as long as the renderer, whose constructor sets common GL state once rather than each frame.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/effect_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/surface_pass.h"

namespace engine {

struct Renderer::Passes {
    Environment defaultEnvironment;
    gl::SceneGeometry geometry;
    gl::ShadowMaps shadows;
    gl::SceneTarget target;
    gl::SurfacePass surfaces;
    gl::SkyPass sky;
    gl::EffectPass effects;
    gl::OverlayPass overlay;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {
    glDepthFunc(GL_LEQUAL);
    // Expects premultiplied colours: half-opaque red is (0.5, 0, 0, 0.5), and an alpha of 0 adds
    // light without covering anything.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows are tightly packed: a picture 3 wide with one byte a pixel has rows of 3 bytes, where
    // the default alignment would step by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const DebugDrawing* debugDrawing) {
    // Also without a camera, so that the buffers of a scene that has ended are freed.
    passes->geometry.Update();
    if (Camera::AllEnabled().empty()) {
        glViewport(0, 0, ScreenSize().x, ScreenSize().y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        DrawScene(debugDrawing);
    }
    passes->overlay.Draw(ScreenSize());
}

void Renderer::DrawScene(const DebugDrawing* debugDrawing) {
    const auto& environments = Environment::AllEnabled();
    // The last enabled camera wins, and likewise the last environment.
    const gl::Frame frame{View(*Camera::AllEnabled().back(), ScreenSize()),
                          environments.empty() ? passes->defaultEnvironment : *environments.back(), CurrentQuality()};

    passes->shadows.Draw(frame, passes->geometry);
    passes->target.Begin(ScreenSize(), frame.quality.samples);
    passes->surfaces.DrawOpaque(frame, passes->geometry, passes->shadows);
    passes->sky.Draw(frame);
    passes->surfaces.DrawTransparent();
    passes->effects.Draw(frame.view);
    if (debugDrawing) passes->effects.Draw(frame.view, *debugDrawing);
    passes->target.End();
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPicture() {
    const glm::ivec2 size = ScreenSize();
    const std::ptrdiff_t rowBytes = 4L * size.x;
    Bitmap picture{size, std::vector<std::uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    // GL returns the bottom row first; of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one
    // stays.
    for (int row = 0; row < size.y / 2; ++row) {
        const auto top = picture.pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, picture.pixels.end() - (row + 1) * rowBytes);
    }
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}
