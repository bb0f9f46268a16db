#include <fstream>

#include <unistd.h>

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

// The same picture in each format, so one set of expectations fits them all.
constexpr std::array Images{"red_blue.png", "red_blue.jpg",  "red_blue.bmp",
                            "red_blue.gif", "red_blue.webp", "red_blue_lossless.webp"};

TEST(DecodeImageTest, ReadsEveryFormatTopRowFirst) {
    for (const char* name : Images) {
        SCOPED_TRACE(name);
        const std::optional<Bitmap> image = DecodeImage(Fixture(name));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size, glm::ivec2(24, 32));
        // The limits are loose because some of the formats are lossy and do not keep pure red and
        // blue exactly.
        const auto high = testing::Gt(235);
        const auto low = testing::Lt(20);
        // The first four bytes are the top left pixel and the last four the bottom right one. An
        // image stored bottom row first would have the colours the other way round.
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
        // The cuts leave the start of a real file: 12 bytes are just enough for the signature of a
        // WebP, and 28 end a PNG inside its header.
        for (const std::size_t length : {3, 12, 28}) EXPECT_FALSE(DecodeImage(Fixture(name).substr(0, length))) << name;
    }
}

TEST(DecodeImageTest, TakesNothingLargerThanATexture) {
    const TemporaryFolder folder;
    // One row is enough to reach the limit without a large picture. The limit itself is still
    // allowed and one more is not.
    for (const int width : {MaxTextureSide, MaxTextureSide + 1}) {
        SavePng({{width, 1}, std::vector<std::uint8_t>(4L * width)}, folder.Path() / "wide.png");
        EXPECT_EQ(DecodeImage(ReadFile(folder.Path() / "wide.png")).has_value(), width == MaxTextureSide);
    }
}

/// Opaque red on the left half and opaque blue on the right, but for a top band of transparent green.
Bitmap Halves(glm::ivec2 size, int transparentRows = 0) {
    Bitmap bitmap{size, std::vector<std::uint8_t>(4L * size.x * size.y)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // With an odd width the middle column is red: for a width of 3, x = 1 gives 2 < 3.
            const std::array<std::uint8_t, 4> pixel = y < transparentRows ? std::array<std::uint8_t, 4>{0, 255, 0, 0}
                                                      : 2 * x < size.x    ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                                                          : std::array<std::uint8_t, 4>{0, 0, 255, 255};
            std::ranges::copy(pixel, &bitmap.pixels[4L * (static_cast<long>(y) * size.x + x)]);
        }
    }
    return bitmap;
}

std::array<int, 4> PixelAt(const Bitmap& bitmap, int x, int y) {
    // Only the first byte's index is checked by at(), which throws beyond the end. Returning ints
    // lets the tests compare with plain arrays of numbers, and a failure prints numbers, not
    // characters.
    const std::uint8_t* pixel = &bitmap.pixels.at(4L * (static_cast<long>(y) * bitmap.size.x + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(DecodeImageTest, APictureLargerThanAskedIsShrunkToItKeepingItsShapeAndColours) {
    struct Case {
        glm::ivec2 size;
        int longestSide;
        glm::ivec2 shrunk;
    };
    // The longest side becomes the one asked for and the other follows, rounded: 300 * 200 / 900 =
    // 66.7 gives 67. It never drops below 1, as 3 * 100 / 1000 = 0.3 shows, and a picture that
    // already fits keeps its size.
    const Case cases[] = {{{2048, 512}, 1280, {1280, 320}}, {{300, 900}, 200, {67, 200}},
                          {{1000, 3}, 100, {100, 1}},       {{3, 1000}, 10, {1, 10}},
                          {{640, 360}, 640, {640, 360}},    {{640, 360}, 1280, {640, 360}}};
    const TemporaryFolder folder;
    for (const auto& [size, longestSide, shrunk] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << " to " << longestSide);
        SavePng(Halves(size, size.y / 4), folder.Path() / "picture.png");
        const std::optional<Bitmap> read = ReadImage(folder.Path() / "picture.png", longestSide);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size, shrunk);
        EXPECT_EQ(read->pixels.size(), 4u * shrunk.x * shrunk.y);
        // Reading from a file and decoding from memory have to give the same pixels.
        EXPECT_EQ(read->pixels, DecodeImage(ReadFile(folder.Path() / "picture.png"), longestSide)->pixels);
        // In a picture only a pixel wide or high the colours run together, so its corners say
        // nothing.
        if (std::min(shrunk.x, shrunk.y) < 4) continue;
        EXPECT_EQ(PixelAt(*read, 0, shrunk.y - 1), (std::array{255, 0, 0, 255}));
        EXPECT_EQ(PixelAt(*read, shrunk.x - 1, shrunk.y - 1), (std::array{0, 0, 255, 255}));
        // The transparent band is a quarter of the height and still covers the top left corner.
        EXPECT_EQ(PixelAt(*read, 0, 0)[3], 0);
    }
}

/// An uncompressed BMP of the picture's colours, which the decoder gives in a format of its own: three bytes a pixel,
/// or with a palette one.
std::string Bmp(const Bitmap& bitmap, bool hasPalette) {
    std::vector<std::array<std::uint8_t, 3>> palette;
    const int pixelBytes = hasPalette ? 1 : 3;
    // Rows are padded to a multiple of four bytes: 5 pixels of three bytes are 15, and (15 + 3) /
    // 4 * 4 = 16.
    const int rowBytes = (bitmap.size.x * pixelBytes + 3) / 4 * 4;
    std::string rows;
    // The height is written as a positive number, which in a BMP means that the bottom row comes
    // first.
    for (int y = bitmap.size.y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < bitmap.size.x; ++x) {
            const auto [r, g, b, a] = PixelAt(bitmap, x, y);
            const std::array<std::uint8_t, 3> bgr{static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(g),
                                                  static_cast<std::uint8_t>(r)};
            if (!hasPalette) {
                row.append(bgr.begin(), bgr.end());
                continue;
            }
            auto found = std::ranges::find(palette, bgr);
            // A new colour goes at the end and insert returns its place, so the index below holds
            // for old and new colours alike. It is written as one byte, so the picture may have at
            // most 256 colours.
            if (found == palette.end()) found = palette.insert(found, bgr);
            row += static_cast<char>(found - palette.begin());
        }
        rows += row + std::string(rowBytes - row.size(), '\0');
    }
    std::string colours;
    // A palette entry is four bytes long, the last of them unused.
    for (const auto& [b, g, r] : palette)
        colours += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r), 0};
    const auto little = [](std::uint32_t value, int bytes) {
        std::string text;
        // Lowest byte first: 300 is 0x12c and becomes 2c 01 in two bytes. The shift binds more
        // tightly than the mask.
        for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i & 0xff);
        return text;
    };
    // The pixels start after the two headers and the palette: at 54 without a palette, and at 66
    // with the three colours of the test picture.
    const std::uint32_t offset = 14 + 40 + colours.size();
    return "BM" + little(offset + rows.size(), 4) + little(0, 4) + little(offset, 4) + little(40, 4) +
           little(bitmap.size.x, 4) + little(bitmap.size.y, 4) + little(1, 2) + little(8 * pixelBytes, 2) +
           little(0, 4) + little(rows.size(), 4) + little(2835, 4) + little(2835, 4) + little(palette.size(), 4) +
           little(0, 4) + colours + rows;
}

TEST(DecodeImageTest, PicturesInTheDecodersOtherFormatsAreReadAndShrunkAlike) {
    // The top band is opaque here, as BMP has no opacity.
    Bitmap halves = Halves({300, 200}, 50);
    for (std::size_t alpha = 3; alpha < halves.pixels.size(); alpha += 4) halves.pixels[alpha] = 255;
    const TemporaryFolder folder;
    for (const bool hasPalette : {false, true}) {
        SCOPED_TRACE(hasPalette ? "palette" : "three bytes");
        ReplaceFile(folder.Path() / "picture.bmp", Bmp(halves, hasPalette));
        const std::optional<Bitmap> whole = ReadImage(folder.Path() / "picture.bmp");
        ASSERT_TRUE(whole);
        // An exact match is possible since BMP loses nothing, and it covers the order of rows and
        // channels too.
        EXPECT_EQ(whole->pixels, halves.pixels);
        const std::optional<Bitmap> shrunk = ReadImage(folder.Path() / "picture.bmp", 150);
        ASSERT_TRUE(shrunk);
        ASSERT_EQ(shrunk->size, glm::ivec2(150, 100));
        // Halving is exact, so no edge is blended. The band of 50 rows becomes rows 0 to 24, and
        // columns 74 and 75 cover 148 to 149 in red and 150 to 151 in blue.
        EXPECT_EQ(PixelAt(*shrunk, 0, 24), (std::array{0, 255, 0, 255}));
        for (const int y : {25, 99}) {
            EXPECT_EQ(PixelAt(*shrunk, 74, y), (std::array{255, 0, 0, 255}));
            EXPECT_EQ(PixelAt(*shrunk, 75, y), (std::array{0, 0, 255, 255}));
        }
    }
}

TEST(DecodeImageTest, AShrunkPixelIsTheMeanOfWhatItCoversAndTakesNoColourFromTransparentPixels) {
    // Three columns to two: each pixel covers one column and half of the middle one, and the rows come in halves.
    const Bitmap picture{{3, 2}, {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255,  //
                                  255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255}};
    const TemporaryFolder folder;
    SavePng(picture, folder.Path() / "picture.png");
    const std::optional<Bitmap> shrunk = ReadImage(folder.Path() / "picture.png", 2);
    ASSERT_TRUE(shrunk);
    ASSERT_EQ(shrunk->size, glm::ivec2(2, 1));
    // Each pixel covers 1.5 columns, of which one is opaque: 255 / 1.5 = 170. Colours have to be
    // weighted by their opacity, or the transparent green would show in the mean.
    EXPECT_EQ(PixelAt(*shrunk, 0, 0), (std::array{255, 0, 0, 170}));
    EXPECT_EQ(PixelAt(*shrunk, 1, 0), (std::array{0, 0, 255, 170}));

    SavePng(Halves({40, 40}), folder.Path() / "halves.png");
    const std::optional<Bitmap> odd = ReadImage(folder.Path() / "halves.png", 3);
    ASSERT_TRUE(odd);
    // The middle pixel covers columns 13.33 to 26.67, with the change of colour at 20, exactly
    // halfway. The mean of 127.5 is rounded up to 128.
    EXPECT_EQ(PixelAt(*odd, 1, 1), (std::array{128, 0, 128, 255})) << "The middle pixel is half of each.";
}

TEST(DecodeImageTest, AFileIsReadWhateverComesBeforeThePicturesFrame) {
    // Four segments of metadata, 256 KiB in all, between the JPEG's start and its frame.
    std::string jpeg = Fixture("red_blue.jpg");
    std::string metadata;
    // The length of a segment counts its own two bytes, so 0xffff leaves 0xfffd for the content.
    for (int i = 0; i < 4; ++i) metadata += "\xff\xe1\xff\xff" + std::string(0xfffd, 'x');
    // And fill bytes, which a marker may have before it, across the ends of the pieces in which the file is read.
    jpeg.insert(2, metadata + std::string(100'000, '\xff'));
    const TemporaryFolder folder;
    ReplaceFile(folder.Path() / "tall.jpg", jpeg);
    const std::optional<Bitmap> read = ReadImage(folder.Path() / "tall.jpg");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, glm::ivec2(24, 32));

    ReplaceFile(folder.Path() / "page.png", "<html>Not found</html>");
    // A file that can be read but holds no picture gives an empty result, while one that cannot be
    // read throws.
    EXPECT_FALSE(ReadImage(folder.Path() / "page.png"));
    EXPECT_THROW(ReadImage(folder.Path() / "missing.png"), std::system_error);
    EXPECT_THROW(ReadImage(folder.Path()), std::system_error) << "A folder cannot be read.";
}

TEST_F(PlatformTest, OnlyWebAndStoreLinksOpen) {
    const std::vector<std::string> good{"https://example.com/a?b=c&d=$(e) f", "HTTP://example.com",
                                        "market://details?id=com.example"};
    // The last entry gives its length, since the string would otherwise end at the zero byte and
    // become an ordinary link.
    const std::vector<std::string> bad{"",         "/etc/passwd",         "file:///etc/passwd",   "--help",
                                       "https://", "javascript:alert(1)", " https://example.com", {"http://a\0b", 10}};
    for (const std::string& url : good) OpenUrl(url);
    for (const std::string& url : bad) OpenUrl(url);
    // The links that pass arrive unchanged and in order, and each refused one makes a single
    // warning.
    EXPECT_EQ(OpenedUrls(), good);
    EXPECT_EQ(TakeWarnings().size(), bad.size());
}

TEST_F(PlatformTest, ALinkIsHandedWholeToTheSystemWithoutTheGamesOwnFilesInTheEnvironment) {
    namespace fs = std::filesystem;
    const fs::path bin = Home() / "bin";
    fs::create_directories(bin);
    const fs::path asked = Home() / "asked";
    // The system's own is never reached: the path holds only this one.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >" << (Home() / "partial")
                                    << "\n/usr/bin/env >>" << (Home() / "partial") << "\n/bin/mv "
                                    << (Home() / "partial") << ' ' << asked << '\n';
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string, since the pointer from getenv may no longer hold after setenv.
    const std::string path = std::getenv("PATH");
    setenv("PATH", bin.c_str(), 1);
    setenv("ALSOFT_LOGFILE", "/proc/self/fd/9", 1);
    setenv("TOLMARK_KEPT", "kept", 1);

    LetSystemOpenUrls();
    // A shell would split this at the & and the space and run what is in $( ). Arriving as one
    // unchanged argument shows that none took part.
    const std::string url = "https://example.com/a?b=c&d=$(e) f";
    OpenUrl(url);
    // The opener runs as a process of its own, so its answer is awaited for up to 1000 * 10 ms =
    // 10 s.
    for (int wait = 0; wait < 1000 && !fs::exists(asked); ++wait) usleep(10'000);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    const std::string seen = ReadFile(asked);
    EXPECT_THAT(seen, testing::StartsWith("1\n" + url + "\n"));
    EXPECT_THAT(seen, testing::HasSubstr("\nTOLMARK_KEPT=kept\n"));
    EXPECT_THAT(seen, testing::Not(testing::HasSubstr("ALSOFT_LOGFILE")));

    // With the script gone the search path leads to no opener at all, and the failed start has to
    // come back as one warning.
    fs::remove(bin / "xdg-open");
    OpenUrl(url);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("No such file")));
    // The environment belongs to the whole process, so later tests would otherwise inherit these
    // changes.
    setenv("PATH", path.c_str(), 1);
    unsetenv("ALSOFT_LOGFILE");
    unsetenv("TOLMARK_KEPT");
}

TEST_F(PlatformTest, TheDevicesNamesAreKnownAndTheSameInTheNextRun) {
    // Asks for the device anew on each call, so that the second list is read after the restart.
    const auto names = [] {
        const DeviceInfo& device = ThisDevice();
        return std::vector{device.uniqueIdentifier, device.model, device.name, device.processorType,
                           device.graphicsDeviceName};
    };
    const auto first = names();
    EXPECT_THAT(first, testing::Each(testing::Not(testing::IsEmpty())));
    EXPECT_GT(ThisDevice().systemMemory, 0);
    Restart();
    // An identifier made up afresh in each run would fail here. It has to be stored or derived
    // from something lasting.
    EXPECT_EQ(names(), first);
}

}
}
