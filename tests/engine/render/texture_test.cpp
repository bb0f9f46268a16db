#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/overlay.h"
#include "engine/render/registration.h"
#include "engine/render/renderer.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using Rgb = glm::ivec3;
constexpr int Side = 200;

/// A picture drawn over the whole of a square window of 200 pixels, which can be closed and opened again.
class PictureTest : public test::WorldTest {
protected:
    PictureTest() {
        RegisterRenderTypes();
        SetScreenSize({Side, Side});
        Use<Overlay>().painting.Add([this] {
            if (!picture) return;
            const auto corner = [](float x, float y) {
                return OverlayVertex{{Side * x, Side * y}, {x, 1 - y}, Pack(White)};
            };
            Use<Overlay>().Add(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                               std::array<std::uint32_t, 6>{0, 1, 2, 0, 3, 2}, picture);
        });
        Open();
    }

    void Open() {
        renderer.reset();
        window.reset();
        window.emplace("Test", glm::ivec2(Side), WindowKind::Offscreen);
        renderer.emplace();
    }

    /// The colour in the middle of the left and of the right half.
    std::pair<Rgb, Rgb> Draw() {
        renderer->Draw();
        const Bitmap drawn = Renderer::ReadPicture();
        const auto at = [&](int x) {
            const std::uint8_t* pixel = &drawn.pixels.at(4L * (Side / 2 * Side + x));
            return Rgb(pixel[0], pixel[1], pixel[2]);
        };
        return {at(Side / 4), at(3 * Side / 4)};
    }

    /// Red on the left, blue on the right, far larger than the screen.
    std::filesystem::path WriteHalves() {
        constexpr glm::ivec2 Size(2048, 1024);
        Bitmap halves{Size, std::vector<std::uint8_t>(4L * Size.x * Size.y)};
        for (long i = 0; i < Size.x * Size.y; ++i) {
            halves.pixels[4 * i + (i % Size.x < Size.x / 2 ? 0 : 2)] = 255;
            halves.pixels[4 * i + 3] = 255;
        }
        auto file = Home() / "halves.png";
        std::filesystem::create_directories(Home());
        SavePng(halves, file);
        return file;
    }

    const Texture* picture = nullptr;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
};

const Rgb Red(255, 0, 0), Blue(0, 0, 255), Black(0);

TEST_F(PictureTest, APictureFromAFileIsShrunkToTheScreenAndThenHeldOnlyByTheDevice) {
    const auto file = WriteHalves();
    const std::unique_ptr<Texture> texture = Texture::Load(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), glm::ivec2(Side, Side / 2));
    EXPECT_EQ(texture->HeldBytes(), 4u * Side * Side / 2);

    picture = texture.get();
    EXPECT_EQ(Draw(), std::pair(Red, Blue));
    EXPECT_EQ(texture->HeldBytes(), 0u);
    EXPECT_EQ(Draw(), std::pair(Red, Blue));

    // A new device is given the picture again, from its file.
    Open();
    EXPECT_EQ(Draw(), std::pair(Red, Blue));
    EXPECT_EQ(texture->HeldBytes(), 0u);

    // A file that no longer gives the picture leaves it out, whatever became of it.
    SavePng({{4, 4}, std::vector<std::uint8_t>(64, 255)}, file);
    Open();
    EXPECT_EQ(Draw(), std::pair(Black, Black));
    std::filesystem::remove(file);
    Open();
    EXPECT_EQ(Draw(), std::pair(Black, Black));
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(
                    "The picture " + file.string() + " has another size than when it was read, and is left out.",
                    testing::StartsWith("The picture " + file.string() + " cannot be read again")));
}

TEST_F(PictureTest, APictureThatIsWrittenKeepsItsPixels) {
    const std::unique_ptr<Texture> texture = Texture::Load(WriteHalves());
    picture = texture.get();
    Draw();
    std::vector<std::uint8_t> white(texture->RowBytes() * texture->Size().y, 255);
    texture->SetRows({0, 1}, white);
    EXPECT_EQ(Draw(), std::pair(Red, Blue)) << "Only the top row is white.";
    EXPECT_EQ(texture->HeldBytes(), white.size());
    texture->SetRows({0, texture->Size().y}, white);
    EXPECT_EQ(Draw(), std::pair(Rgb(255), Rgb(255)));

    // And so the picture that it now shows is no longer its file's.
    Open();
    EXPECT_EQ(Draw(), std::pair(Rgb(255), Rgb(255)));
}

TEST_F(PictureTest, APictureMadeInMemoryIsKept) {
    Texture texture(Bitmap{{4, 1}, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}});
    picture = &texture;
    EXPECT_EQ(Draw(), std::pair(Red, Blue));
    EXPECT_EQ(texture.HeldBytes(), 16u);
    Open();
    EXPECT_EQ(Draw(), std::pair(Red, Blue));
}

}
}
