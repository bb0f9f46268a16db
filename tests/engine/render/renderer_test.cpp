/*
 * Draws small scenes into an offscreen window with the real renderer and checks single pixels of
 * the result. A test loads its objects, which Load completes with a camera and a light, then
 * changes something, calls Draw and asks Shows about places in the picture. Draw replaces the
 * stored picture, so Pixel and Shows speak of the latest one. Many tests draw before a change as
 * well as after it, because what the renderer keeps between frames must follow the change.
 */
#include <set>

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/debug_drawing.h"
#include "engine/render/gl/scene_geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/quality.h"
#include "engine/render/registration.h"
#include "engine/render/renderer.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using Rgb = glm::ivec3;
// 20 m of ground fill this side, so a metre is 10 pixels and the point (x, z) on the ground
// appears at (100 + 10x, 100 + 10z).
constexpr int Side = 200;

/// Draws into a square of 200 pixels. The camera looks down from 10 m, with +z at the top, and sees the ground from -10
/// to 10 m; the sun stands at 45 degrees over -x. Shade is half as bright as light, and the sky is blue.
class RendererTest : public test::WorldTest {
protected:
    RendererTest() {
        RegisterRenderTypes();
        SetScreenSize({Side, Side});
        const MeshData tile{{{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3}};
        Assets().Add("tile", std::make_unique<Mesh>(tile));
    }

    // Takes one or more JSON objects joined by commas, without brackets. They come first in the
    // list, so First finds a test's own objects in the order it names them.
    void Load(std::string_view objects) {
        LoadObjects(fmt::format(R"([{},
            {{"name": "Camera", "position": [0, 10, 0], "rotation": [90, 0, 0],
              "components": [{{"type": "Camera", "fieldOfView": 90}}]}},
            {{"name": "Light", "components": [{{"type": "Environment", "sunElevation": 45, "sunBearing": 270,
              "sunColor": "#ffffff", "sunIntensity": 1.0607, "ambientAbove": [0.5, 0.5, 0.5, 1],
              "horizonColor": "#0000ff", "fogStart": 400, "fogEnd": 1000}}]}}])",
                                objects));
    }

    /// Two metres square, facing up.
    static std::string Tile(std::string_view members, std::string_view tint = "#ffffff") {
        return fmt::format(R"({{"name": "Tile", {}, "components": [{{"type": "MeshFilter", "mesh": "tile"}},
                               {{"type": "MeshRenderer", "tint": "{}"}}]}})",
                           members, tint);
    }

    void Draw(const DebugDrawing* debugDrawing = nullptr) {
        renderer.Draw(debugDrawing);
        picture = Renderer::ReadPicture();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
    }

    /// From the bottom left.
    Rgb Pixel(int x, int y) const {
        // The bitmap's rows run from the top down, so y is turned over: y = 0 reads row 199.
        const std::uint8_t* pixel = &picture.pixels.at(4L * ((Side - 1 - y) * Side + x));
        return {pixel[0], pixel[1], pixel[2]};
    }

    testing::AssertionResult Shows(int x, int y, Rgb expected) const {
        const Rgb seen = Pixel(x, y);
        // Leaves room for rounding: 3 off in each channel is a distance of 5.2 and passes, 4 off
        // is 6.9 and fails.
        if (glm::length(Vector3(seen - expected)) < 6) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    static constexpr Rgb Sky{0, 0, 255}, Lit{255}, Shade{128}, Red{255, 0, 0}, Green{0, 255, 0};

    // The window must be declared before the renderer: members are made in this order and
    // destroyed in reverse, so the renderer has a GL context for its whole life.
    Window window{"Test", {Side, Side}, WindowKind::Offscreen};
    Renderer renderer;
    Bitmap picture;
};

TEST_F(RendererTest, BatchedAndSingleMeshesLookAlikeAlsoWhenMirrored) {
    for (const char* isStatic : {"false", "true"}) {
        SCOPED_TRACE(isStatic);
        const auto tile = [&](const char* members, const char* tint) {
            return Tile(fmt::format(R"("static": {}, {})", isStatic, members), tint);
        };
        // A negative scale reverses the winding, yet the green tile must still face up. The last
        // tile spans z from -11.5 to -9.5: its centre is out of view, but its edge must be drawn.
        // Its alpha of 0x80 mixes red and sky about evenly.
        Load(tile(R"("position": [5, 0, 0])", "#ff0000") + "," +
             tile(R"("position": [0, 0, 5], "scale": [-1, 1, 1])", "#00ff00") + "," +
             tile(R"("position": [-5, 0, 0], "rotation": [180, 0, 0])", "#ffffff") + "," +
             tile(R"("position": [0, 0, -10.5])", "#ff000080"));
        Draw();
        EXPECT_TRUE(Shows(150, 100, Red));
        EXPECT_TRUE(Shows(100, 150, Green));
        EXPECT_TRUE(Shows(50, 100, Sky)) << "It faces away.";
        EXPECT_TRUE(Shows(100, 2, {128, 0, 127})) << "It is transparent, and mostly out of view.";
    }
}

TEST_F(RendererTest, AStaticOccluderHidesWhereItsBatchWasDrawnUntilTheBatchesAreMadeAgain) {
    Load(Tile(R"("position": [0, 0, 0])") + "," +
         R"({"name": "Roof", "static": true, "position": [3, 5, 0], "components": [
              {"type": "MeshFilter", "mesh": "tile"}, {"type": "MeshRenderer"},
              {"type": "Occluder", "size": [2, 0.2, 2]}]})");
    Draw();
    ASSERT_TRUE(Shows(100, 100, Lit));
    // A static object that is moved anyway is drawn where it was, and so its occluder must stay there too.
    Find("Roof").GetTransform().SetPosition({0, 5, 0});
    Draw();
    // Had the occluder followed the object, it would hide the tile below, while the batch still
    // drew the roof at x = 3. Sky would then show here. The roof is 5 m from the eye, where a
    // metre is 20 pixels, hence x = 160 below.
    EXPECT_TRUE(Shows(100, 100, Lit));
    EXPECT_TRUE(Shows(160, 100, Lit)) << "The roof.";
}

TEST_F(RendererTest, ChangesToADrawnMeshShow) {
    Load(Tile(R"("static": true)"));
    auto& tile = First<MeshRenderer>();
    Draw();
    tile.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows(100, 100, Sky));

    tile.SetEnabled(true);
    // With a black base the light adds nothing, so the green seen at the end is the emission
    // alone.
    tile.OwnMaterial().baseColor = Black;
    Mesh& mesh = First<MeshFilter>().OwnMesh();
    // The private copies are drawn once before they change again, so the next changes must be
    // noticed in objects that the renderer already knows.
    Draw();
    tile.OwnMaterial().emissiveColor = {0, 1, 0, 1};
    std::vector<Vector3> vertices = mesh.Vertices();
    for (Vector3& vertex : vertices) vertex.x += 5;
    // The bounds are not recomputed here. The old ones are still in view, so the moved tile is
    // drawn nevertheless.
    mesh.SetVertices(vertices);
    Draw();
    EXPECT_TRUE(Shows(100, 100, Sky));
    EXPECT_TRUE(Shows(150, 100, Green));
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndFollowTheirCasterAtEveryLevel) {
    Load(Tile(R"("position": [0, 4, 0])") + "," + Tile(R"("static": true, "scale": 50)"));
    Transform& caster = First<MeshRenderer>().GetTransform();
    // Level 0 comes twice to show that going back from a higher level works too.
    for (const int level : {0, 1, 2, 0}) {
        SCOPED_TRACE(level);
        SetQualityLevel(level);
        caster.SetPosition({0, 4, 0});
        Draw();
        // At 45 degrees a caster 4 m up throws its shadow 4 m towards +x, to pixel 140. The caster
        // itself is seen around the middle of the picture.
        EXPECT_TRUE(Shows(140, 100, Shade));
        EXPECT_TRUE(Shows(60, 100, Lit));
        EXPECT_TRUE(Shows(100, 100, Lit)) << "It does not shade itself.";
        caster.SetPosition({0, 4, 5});
        Draw();
        EXPECT_TRUE(Shows(140, 100, Lit));
        EXPECT_TRUE(Shows(140, 150, Shade));
    }
}

TEST_F(RendererTest, AShadowThatHasStoodStillGoesWhenItsCasterMovesChangesOrEnds) {
    Load(Tile(R"("position": [0, 4, 0])") + "," + Tile(R"("static": true, "scale": 50)"));
    auto& caster = First<MeshRenderer>();
    // Long enough for the near map to keep a copy of it.
    const auto rest = [&] {
        for (int frame = 0; frame < 40; ++frame) Draw();
    };
    rest();
    ASSERT_TRUE(Shows(140, 100, Shade));
    caster.GetTransform().SetPosition({0, 4, 5});
    Draw();
    EXPECT_TRUE(Shows(140, 100, Lit)) << "It moved.";
    EXPECT_TRUE(Shows(140, 150, Shade));

    rest();
    Mesh& mesh = First<MeshFilter>().OwnMesh();
    std::vector<Vector3> vertices = mesh.Vertices();
    for (Vector3& vertex : vertices) vertex.z -= 10;
    mesh.SetVertices(vertices);
    // The vertices now lie around z = -5 in the world. Bounds left at z = 5 would no longer
    // enclose what casts the shadow.
    mesh.RecomputeBounds();
    Draw();
    EXPECT_TRUE(Shows(140, 150, Lit)) << "Its mesh changed.";
    EXPECT_TRUE(Shows(140, 50, Shade));

    rest();
    caster.OwnMaterial().isTransparent = true;
    Draw();
    EXPECT_TRUE(Shows(140, 50, Lit)) << "It casts no shadow.";

    caster.OwnMaterial().isTransparent = false;
    // The shadow has to settle again first, so that switching the caster off is tested against a
    // kept copy too.
    rest();
    ASSERT_TRUE(Shows(140, 50, Shade));
    caster.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows(140, 50, Lit)) << "It is off.";
}

TEST_F(RendererTest, ASingleStandsStillWhileItTremblesButNotWhenItCreeps) {
    Load(Tile(R"("position": [0, 4, 0])"));
    Transform& transform = First<MeshRenderer>().GetTransform();
    gl::SceneGeometry geometry;
    const auto stillSince = [&](Vector3 position) {
        transform.SetPosition(position);
        geometry.Update();
        // The number of the update in which the object last left its place of rest. The scene has
        // a single object that is not static, so it is the first.
        return geometry.Singles()[0].stillSince;
    };
    const std::uint64_t first = stillSince({0, 4, 0});
    EXPECT_EQ(stillSince({0, 4, 0}), first);
    EXPECT_EQ(stillSince({6e-5f, 4, 0}), first);
    EXPECT_EQ(stillSince({0, 4, -6e-5f}), first);
    // Each step is as small, but it has gone too far from where it came to rest.
    EXPECT_EQ(stillSince({6e-5f, 4, -6e-5f}), first);
    // This step is 6e-5 as well, but the distance from the place of rest is now about 1.34e-4,
    // after 8.5e-5 before. Comparing with the previous update alone would let an object creep on
    // unnoticed.
    const std::uint64_t moved = stillSince({1.2e-4f, 4, -6e-5f});
    EXPECT_EQ(moved, geometry.Updates());
}

TEST_F(RendererTest, FarOffStaticShadowsShowAndSmallThingsGoAtTheLowestLevel) {
    Load(Tile(R"("static": true, "scale": 500)") + "," +
         Tile(R"("static": true, "position": [0, 60, 0], "rotation": [0, 0, 5], "scale": 10)") + "," +
         Tile(R"("static": true, "position": [-100, 1, 0], "scale": 2)", "#ff0000"));
    // From 200 m up a pixel covers 2 m of ground. The shadow of the plate at 60 m falls at x = 60,
    // which is pixel 130, and the red tile, 4 m wide, is about two pixels at 49.
    First<Camera>().GetTransform().SetPosition({0, 200, 0});
    Draw();
    EXPECT_TRUE(Shows(130, 100, Shade));
    EXPECT_NE(Pixel(49, 100), Red);
    SetQualityLevel(2);
    Draw();
    EXPECT_TRUE(Shows(49, 100, Red));
}

TEST_F(RendererTest, HigherLevelsSmoothEdgesAndLevelsAreClamped) {
    Load(Tile(R"("rotation": [0, 20, 0], "scale": 5)"));
    const auto countReds = [&] {
        Draw();
        std::set<int> reds;
        // Sorts the red values into steps of 32, so that small differences do not count: 0 falls
        // into step 0 and 255 into step 8. Hard edges give these two alone; smoothed ones add
        // steps between them.
        for (int i = 0; i < Side * Side; ++i) reds.insert((Pixel(i % Side, i / Side).r + 16) / 32);
        return reds.size();
    };
    SetQualityLevel(-3);
    EXPECT_EQ(QualityLevel(), 0);
    EXPECT_EQ(countReds(), 2);
    SetQualityLevel(4);
    EXPECT_EQ(QualityLevel(), 2);
    EXPECT_GT(countReds(), 3);
}

TEST_F(RendererTest, TheFogHidesTheFarClip) {
    Load(Tile(R"("scale": 50)"));
    First<Camera>().SetFarClip(10.02f);
    Draw();
    // The ground lies 2 cm before the far clip, so it must be almost wholly fogged although the
    // scene's fog ends at 1000 m. The sky has no red: a trace of it proves that the ground was
    // drawn and not cut off.
    EXPECT_THAT(Pixel(100, 100).r, testing::AllOf(testing::Gt(0), testing::Lt(8)));
}

TEST_F(RendererTest, EffectsAndDebugShapesAreDrawn) {
    Load(R"({"name": "Puff", "position": [5, 0, 0], "components": [{"type": "ParticleSystem", "playOnStart": true,
        "burst": 1, "startSpeed": [0, 0], "startSize": [4, 4], "startColor": "#ff0000", "isAdditive": true}]})");
    RunFrames();
    DebugDrawing drawing;
    drawing.Sphere({-5, 0, 0}, 1, {0, 1, 0, 1});
    // The far edge lies at z = 6.05, which is 160.5 in pixels and so the middle of row 160. The
    // inside of the box stays empty.
    drawing.WireBox({0, 0, 5.05f}, {4, 0, 2}, White);
    Draw(&drawing);
    EXPECT_TRUE(Shows(150, 100, Red + Sky));
    // 18 pixels off in both directions is inside the square of 20 but about 25 from the centre,
    // outside the circle.
    EXPECT_TRUE(Shows(168, 118, Sky)) << "A particle is round.";
    EXPECT_TRUE(Shows(50, 100, Green));
    EXPECT_TRUE(Shows(100, 160, Lit));
    EXPECT_TRUE(Shows(100, 150, Sky));
}

TEST_F(RendererTest, TheOverlayIsUprightClippedAndFollowsItsTextures) {
    const Ref<Texture> image = Assets().Load<Texture>("fixtures/images/red_blue.png");
    Texture atlas({1, 2}, PixelFormat::Coverage);
    auto& overlay = Use<Overlay>();
    const auto quad = [&](float left, Color color, const Texture* texture, std::optional<Rect> scissor = {}) {
        const auto corner = [&](float x, float y) {
            return OverlayVertex{{left + 50 * x, 100 * y}, {x, 1 - y}, Pack(color)};
        };
        // The two triangles wind in opposite directions, so the overlay shows whole quads only if
        // neither side is culled.
        overlay.Add(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                    std::array<std::uint32_t, 6>{0, 1, 2, 0, 3, 2}, texture, scissor);
    };
    overlay.painting.Add([&] {
        quad(0, White, image.Get());
        quad(50, {1, 1, 1, 0.5f}, nullptr, Rect{0, 0, 200, 50});
        quad(100, {0, 1, 0, 1}, &atlas);
        quad(150, {0, 1, 0, 1}, &atlas);
    });

    Draw();
    // The last two quads follow each other with the same texture and no clipping, so they share a
    // batch.
    EXPECT_EQ(overlay.Batches().size(), 3);
    EXPECT_TRUE(Shows(25, 90, Red));
    EXPECT_TRUE(Shows(25, 10, {0, 0, 255}));
    EXPECT_TRUE(Shows(75, 49, Rgb(128)));
    // The clip rectangle ends at y = 50: row 49 is the last one inside it.
    EXPECT_TRUE(Shows(75, 50, Rgb(0)));

    // The array holds the whole texture, and the range picks row 1 alone, the lower one. The upper
    // row keeps its old coverage although its byte here is 255.
    atlas.SetRows({1, 2}, std::array<std::uint8_t, 2>{255, 255});
    Draw();
    EXPECT_TRUE(Shows(175, 10, Green));
    EXPECT_TRUE(Shows(175, 90, Rgb(0)));
}

}
}
