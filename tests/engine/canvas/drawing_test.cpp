/*
 * Checks what the canvas hands to the renderer by reading the vertices and batches of the overlay,
 * with no picture compared. Each test builds controls, then has the overlay gathered again and
 * looks at positions, texture coordinates, colours or batch order. Positions are in screen pixels
 * with y pointing up, on a screen of 1280 by 720 unless a test resizes it. Immediate windows and
 * videos change from frame to frame, so their tests draw or wait in step with the frames.
 */
#include <thread>

#include "engine/assets/template.h"
#include "engine/canvas/graphics/glyph_store.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/video_player.h"
#include "engine/canvas/immediate_windows.h"
#include "engine/platform/screen.h"
#include "tests/engine/canvas/canvas_test.h"

namespace engine {
namespace {

class Drawing : public test::CanvasTest {
protected:
    static const Overlay& Paint() {
        // The overlay is shared and refilled by each call, so every read reflects the controls as
        // they are now.
        Use<Overlay>().Gather();
        return Use<Overlay>();
    }

    static Rect PaintedArea() {
        // Starts inside out so that the first vertex sets both corners. With nothing painted the
        // size comes out negative and matches no expected area.
        Vector2 min(1e9f), max(-1e9f);
        for (const OverlayVertex& vertex : Paint().Vertices()) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

TEST_F(Drawing, BatchesAcrossControlsButKeepsWhatOverlapsInOrder) {
    LoadUi(R"([{"name": "List", "rect": {}, "components": [{"type": "VerticalLayout"}]},
               {"template": "templates/ui/button", "name": "Over", "active": false, "rect": {"anchoredPosition": [120, -32]}}])");
    for (int i = 0; i < 5; ++i) {
        Instantiate(*Assets().Load<Template>("templates/ui/button"), Get<Transform>("List"))
            .GetComponentInChildren<Text>()
            ->SetText("بازی");
    }
    // Five buttons with a picture and a text each still need only one batch per texture.
    EXPECT_EQ(Paint().Batches().size(), 2u);
    Find("Ui/Over").SetActive(true);
    // Over covers part of the list, so its picture must come after the list's texts and cannot
    // join the first batch, though the texture is the same.
    ASSERT_EQ(Paint().Batches().size(), 3u);
    EXPECT_EQ(Paint().Batches()[0].texture, Paint().Batches()[2].texture);
}

TEST_F(Drawing, MasksCutAndGroupsFade) {
    LoadUi(
        R"([{"name": "Frame", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Mask"}, {"type": "CanvasGroup", "alpha": 0.5},
                 {"type": "Image", "sprite": "images/panel.png", "cornerSize": 20, "color": "#00000000"}],
                "children": [{"name": "Fill", "rect": {"anchoredPosition": [100, 0], "sizeDelta": [200, 400]}, "components": [{"type": "Image"}]}]}])");
    // Frame spans 540 to 740 by 310 to 410 and Fill starts at x = 640, so only their overlap is
    // left. The frame's own transparent image cuts but adds no vertices.
    EXPECT_THAT(PaintedArea(), test::IsRect(640, 310, 100, 100));
    for (const OverlayVertex& vertex : Paint().Vertices()) {
        // (740, 410) is the frame's corner. A rounding of radius 20 stays 20 * (√2 - 1), about
        // 8.3, away from it.
        EXPECT_GT(glm::distance(vertex.position, Vector2(740, 410)), 6);
        // Cutting must not squeeze the picture: u still runs over Fill's whole width of 200, so
        // the cut edge at 740 has u = 0.5.
        EXPECT_NEAR(vertex.uv.x, (vertex.position.x - 640) / 200, 1e-4f);
        // The group's 0.5 of 255, rounded.
        EXPECT_EQ(vertex.color.a, 128);
    }
}

TEST_F(Drawing, TextShrinksToFitAndLandsOnPixelsAtAnyScale) {
    LoadUi(
        R"([{"name": "Label", "rect": {"sizeDelta": [150, 60]}, "components": [{"type": "Text", "text": "راه‌اندازی دوبارهٔ Sandbox", "fontSize": 60, "minFontSize": 8}]}])");
    // The second size gives a scale of about 1.39, where layout positions seldom fall on whole
    // pixels.
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(1777, 1001)}) {
        SetScreenSize(screen);
        const Rect painted = PaintedArea(), room = BoundsOf("Label");
        EXPECT_TRUE(room.Contains(painted.Min()) && room.Contains(painted.Max()));
        // Guards the other side: text that shrank much further than needed would fail here.
        EXPECT_GT(painted.height, room.height * 0.6f);

        const auto quad = Paint().Vertices().first(4);
        const Vector2 texels = glm::abs(quad[2].uv - quad[0].uv) * Vector2(Use<GlyphStore>().GetTexture().Size());
        // Opposite corners of the first glyph are as far apart on screen as in the atlas, one
        // texel to a pixel, so the glyph is not resampled.
        EXPECT_LT(glm::distance(quad[2].position - quad[0].position, texels), 1e-2f);
        EXPECT_LT(glm::distance(quad[0].position, glm::round(quad[0].position)), 1e-2f);
    }
}

TEST_F(Drawing, TextSurvivesTheAtlasFillingUpInMidFrame) {
    LoadUi(
        R"([{"name": "Big", "rect": {"sizeDelta": [1200, 700]}, "components": [{"type": "Text", "text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "fontSize": 160}]}])");
    // Read before painting, since the letters are large enough to make the atlas start over while
    // they are gathered.
    const uint32_t generation = Use<GlyphStore>().Atlas().Generation();
    const Vector2 firstUv = Paint().Vertices()[0].uv;
    EXPECT_GT(Use<GlyphStore>().Atlas().Generation(), generation);
    // Painting again must give the same coordinates, so the first letter was not left pointing at
    // its place in the old atlas.
    EXPECT_EQ(Paint().Vertices()[0].uv, firstUv);
    EXPECT_TRUE(std::ranges::equal(Use<GlyphStore>().GetTexture().Pixels(), Use<GlyphStore>().Atlas().Coverage()));
}

TEST_F(Drawing, ImmediateWindowIsDraggedAndGoesWhenNotDrawn) {
    // On a screen twice as high it keeps its place among the controls, and follows the finger at half the units.
    for (const float scale : {1.0f, 2.0f}) {
        SetScreenSize(glm::ivec2(Vector2(1280, 720) * scale));
        Rect rect{10, 10, 220, 90};
        // The window exists only while it is drawn, and Draw returns the place it was dragged to,
        // which the next call has to pass in.
        const auto draw = [&] { rect = Use<ImmediateWindows>().Draw(0, rect, "60.0"); };
        draw();
        RunFrames();  // Lays the new screen out.
        draw();
        // The window's y counts down from the top and the finger's up from the bottom: 720 - 10 -
        // 90 = 620, so a finger at 650 is on the window.
        Touch(0, Vector2(100, 650) * scale);
        EXPECT_THAT(PaintedArea(), test::IsRect(10 * scale, 620 * scale, 220 * scale, 90 * scale));
        draw();
        // 50 right and 50 down on the screen adds 50 to both x and y of the window.
        Touch(0, Vector2(150, 600) * scale);
        draw();
        EXPECT_EQ(rect, (Rect{60, 60, 220, 90}));
        Lift(0);
        RunFrames(2);
        EXPECT_TRUE(Paint().Vertices().empty());
    }
}

TEST_F(Drawing, TwoVideosOfOneTemplateShowTheirOwnPictures) {
    WriteData(
        "tile.json",
        R"({"name": "Tile", "rect": {}, "components": [{"type": "RawImage"}, {"type": "VideoPlayer", "clip": "fixtures/video/blue.mkv"}]})");
    LoadUi(R"([{"template": "tile", "name": "A"}, {"template": "tile", "name": "B"}])");
    const auto playUrl = [&](const char* name) {
        auto& player = Get<VideoPlayer>("B");
        player.Stop();
        player.source = VideoSource::Url;
        player.url = "file://" + (test::SourceFolder() / "tests/fixtures/video" / name).string();
        player.Play();
    };
    const auto shows = [](const char* tile, int channel) {
        // Looks at one channel of the first pixel: 1 is green, 2 is blue.
        return Get<RawImage>(tile).GetTexture()->Pixels()[channel] > 200;
    };

    playUrl("red_green.mp4");
    // Decoding goes at its own pace, so this waits until both pictures have been seen. The
    // assertion ends the wait if a video stops first.
    while (!shows("A", 2) || !shows("B", 1)) {
        ASSERT_TRUE(Get<VideoPlayer>("A").IsPlaying() && Get<VideoPlayer>("B").IsPlaying());
        RunFrames();
        std::this_thread::yield();
    }
    // B's green must not turn up in A, although both come from one template.
    EXPECT_FALSE(shows("A", 1));

    // This file has to end playback by itself, with a single warning.
    playUrl("red_green.flv");
    while (Get<VideoPlayer>("B").IsPlaying()) RunFrames();
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

}
}
