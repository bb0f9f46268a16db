/*
 * Draws the city twice from each of several places, with the occluders on and then off, and
 * compares the two pictures byte by byte. Any difference means that something visible was left
 * out.
 */
#include <numeric>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/occluder.h"
#include "engine/render/renderer.h"
#include "tests/game/city_test.h"

namespace test {
namespace {

using OcclusionTest = CityTest;

/// Its buildings hide most of the city from the street: leaving out what they hide saves the most there.
TEST_F(OcclusionTest, LeavingOutWhatTheBuildingsHideChangesNoPixelOfTheCity) {
    LoadCity();
    // Declared before the renderer, so it is also destroyed after it.
    const engine::Window window("Test", engine::ScreenSize(), engine::WindowKind::Offscreen);
    engine::Renderer renderer;
    engine::Transform& camera = engine::Camera::AllEnabled().back()->GetTransform();
    const auto occluders = engine::Occluder::AllEnabled();
    // With no occluders the two pictures would match without anything having been tested.
    ASSERT_GT(occluders.size(), 50U);

    struct Place {
        const char* what;
        engine::Vector3 position;
        engine::Vector3 angles;
    };
    const Place places[] = {
        {"at the start", camera.Position(), camera.EulerAngles()},
        {"down a street", {-70, 1.7f, -140}, {0, 0, 0}},
        {"at a corner, along the walls", {-59, 2.5f, -59}, {0, 35, 0}},
        {"from above", {0, 60, -150}, {25, 10, 0}},
    };
    for (const Place& place : places) {
        camera.SetPositionAndRotation(place.position, engine::FromEuler(place.angles));
        renderer.Draw();
        const engine::Bitmap withHiding = engine::Renderer::ReadPicture();
        // The list was taken while all were enabled, so the same ones can be switched on again for
        // the next place.
        for (engine::Occluder* occluder : occluders) occluder->SetEnabled(false);
        renderer.Draw();
        const engine::Bitmap withoutHiding = engine::Renderer::ReadPicture();
        for (engine::Occluder* occluder : occluders) occluder->SetEnabled(true);

        const auto& a = withHiding.pixels;
        const auto& b = withoutHiding.pixels;
        // Adds one for each pair of bytes that differ; a pixel may count more than once, as its
        // channels are compared singly.
        const auto differing = std::inner_product(a.begin(), a.end(), b.begin(), 0L, std::plus<>(),
                                                  [](std::uint8_t x, std::uint8_t y) { return x != y ? 1L : 0L; });
        EXPECT_EQ(differing, 0) << place.what;
    }
}

}
}
