#include "engine/platform/bitmap.h"
#include "engine/platform/device_info.h"
#include "engine/platform/urls.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using PlatformTest = test::WorldTest;

std::string Fixture(const std::string& name) {
    return ReadFile(test::SourceFolder() / "tests/fixtures/images" / name);
}

constexpr std::array Images{"red_blue.png", "red_blue.jpg",  "red_blue.bmp",
                            "red_blue.gif", "red_blue.webp", "red_blue_lossless.webp"};

TEST(DecodeImageTest, ReadsEveryFormatTopRowFirst) {
    for (const char* name : Images) {
        SCOPED_TRACE(name);
        const std::optional<Bitmap> image = DecodeImage(Fixture(name));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size, glm::ivec2(24, 32));
        const auto high = testing::Gt(235);
        const auto low = testing::Lt(20);
        EXPECT_THAT(std::vector(image->pixels.begin(), image->pixels.begin() + 4),
                    testing::ElementsAre(high, low, low, 255));
        EXPECT_THAT(std::vector(image->pixels.end() - 4, image->pixels.end()),
                    testing::ElementsAre(low, low, high, 255));
    }
}

TEST(DecodeImageTest, FailsCleanlyOnOtherBytes) {
    EXPECT_FALSE(DecodeImage(""));
    EXPECT_FALSE(DecodeImage("<html>Not found</html>"));
    EXPECT_FALSE(DecodeImage(R"(<svg width="4" height="4"></svg>)")) << "The decoder knows it, but it is not ours.";
    for (const char* name : Images) {
        for (const std::size_t length : {3, 12, 28}) EXPECT_FALSE(DecodeImage(Fixture(name).substr(0, length))) << name;
    }
}

TEST(DecodeImageTest, TakesNothingLargerThanATexture) {
    const TemporaryFolder folder;
    for (const int width : {MaxTextureSide, MaxTextureSide + 1}) {
        SavePng({{width, 1}, std::vector<std::uint8_t>(4L * width)}, folder.Path() / "wide.png");
        EXPECT_EQ(DecodeImage(ReadFile(folder.Path() / "wide.png")).has_value(), width == MaxTextureSide);
    }
}

TEST_F(PlatformTest, OnlyWebAndStoreLinksOpen) {
    const std::vector<std::string> good{"https://example.com/a?b=c&d=$(e) f", "HTTP://example.com",
                                        "market://details?id=com.example"};
    const std::vector<std::string> bad{"",         "/etc/passwd",         "file:///etc/passwd",   "--help",
                                       "https://", "javascript:alert(1)", " https://example.com", {"http://a\0b", 10}};
    for (const std::string& url : good) OpenUrl(url);
    for (const std::string& url : bad) OpenUrl(url);
    EXPECT_EQ(OpenedUrls(), good);
    EXPECT_EQ(TakeWarnings().size(), bad.size());
}

TEST_F(PlatformTest, TheDevicesNamesAreKnownAndTheSameInTheNextRun) {
    const auto names = [] {
        const DeviceInfo& device = ThisDevice();
        return std::vector{device.uniqueIdentifier, device.model, device.name, device.processorType,
                           device.graphicsDeviceName};
    };
    const auto first = names();
    EXPECT_THAT(first, testing::Each(testing::Not(testing::IsEmpty())));
    EXPECT_GT(ThisDevice().systemMemory, 0);
    Restart();
    EXPECT_EQ(names(), first);
}

}
}
