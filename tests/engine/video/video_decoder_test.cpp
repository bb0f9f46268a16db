/*
 * Plays short clips through `VideoDecoder` and turns each picture into one letter for its
 * strongest colour, so that a whole playback compares as a string. The `Play` helpers poll the
 * decoder until it ends, fails or has given enough pictures. The tests cover containers, looping,
 * scaling, refused inputs and playback over HTTP from a local server.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/video/video_decoder.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Status = VideoDecoder::Status;

const fs::path Clips = test::SourceFolder() / "tests/fixtures/video";
constexpr glm::ivec2 Large(512);

/// 'r', 'g' or 'b' for the strongest colour of the top left pixel.
char Hue(const VideoFrame& frame) {
    return "rgb"[std::max_element(frame.pixels.begin(), frame.pixels.begin() + 3) - frame.pixels.begin()];
}

/// The hue of the picture that is due in each tenth of a second, until the video ends.
std::string Play(VideoDecoder& decoder, VideoFrame& frame, size_t mostPictures = 100) {
    std::string hues;
    while (hues.size() < mostPictures && decoder.GetStatus() == Status::Decoding) {
        // The length of `hues` is also the clock: picture n is asked for at 0.1 n + 0.05 seconds,
        // the middle of its tenth. A frame that is not ready adds nothing, so the same time is
        // asked for again.
        if (decoder.TakeFrame(0.1 * double(hues.size()) + 0.05, frame)) hues += Hue(frame);
        std::this_thread::yield();
    }
    return hues;
}

std::string Play(const std::string& source) {
    VideoDecoder decoder(source, Large, false);
    VideoFrame frame;
    const std::string hues = Play(decoder, frame);
    // An error text must be present exactly when the video did not reach its end.
    EXPECT_EQ(decoder.Error().empty(), decoder.GetStatus() == Status::Ended);
    return decoder.GetStatus() == Status::Ended ? hues : "failed";
}

TEST(VideoDecoder, PlaysAndLoopsEveryListedContainer) {
    for (const std::string name : {"red_green.mp4", "red_green.webm", "red_green.avi", "blue.mkv", "blue.mov"}) {
        const std::string once = name.starts_with("blue") ? "bbbbbbbbbb" : "rrrrrggggg";
        EXPECT_EQ(Play("file://" + (Clips / name).string()), once) << name;

        VideoDecoder looping(Clips / name, Large, true);
        VideoFrame frame;
        // A looping decoder does not end by itself, so the limit of 30 stops it after three rounds
        // of ten. The time asked for runs on to 2.95 and does not start again with each round.
        EXPECT_EQ(Play(looping, frame, 30), fmt::format("{0}{0}{0}", once)) << name << looping.Error();
    }
}

TEST(VideoDecoder, ScalesDownAndKeepsTheTopRowFirst) {
    VideoDecoder decoder(Clips / "red_green.mp4", {22, 100}, false);
    VideoFrame frame;
    ASSERT_EQ(Play(decoder, frame, 1), "r");
    // The width of 22 is what limits the size, and the height follows the clip's shape instead of
    // filling 100.
    EXPECT_EQ(frame.size, glm::ivec2(22, 11));
    EXPECT_GT(frame.pixels[0], 200);
    // The first byte, red, of the leftmost pixel in the last of the 11 rows, at four bytes a
    // pixel. Rows stored bottom first would swap this value with the one above.
    EXPECT_LT(frame.pixels[4 * 22 * 10], 30);
}

TEST(VideoDecoder, RefusesOtherFormatsPlaylistsAndProtocols) {
    const TemporaryFolder temporary;
    const fs::path& folder = temporary.Path();
    fs::copy(Clips / "red_green.avi", folder / "real.avi");
    // The name promises a listed container but the content is another, so going by the extension
    // would let it through. The lists below name a real clip beside them, so they do not fail for
    // want of a file.
    fs::copy(Clips / "red_green.flv", folder / "flash.mp4");
    std::ofstream(folder / "list.mp4") << "ffconcat version 1.0\nfile real.avi\n";
    std::ofstream(folder / "stream.m3u8") << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nreal.avi\n#EXT-X-ENDLIST\n";
    std::ofstream(folder / "empty.mp4").flush();

    for (const char* name : {"flash.mp4", "list.mp4", "stream.m3u8", "empty.mp4", "absent.mp4"}) {
        EXPECT_EQ(Play(folder / name), "failed") << name;
    }
    EXPECT_EQ(Play("concat:" + (folder / "real.avi").string()), "failed");
}

TEST(VideoDecoder, PlaysFromTheWebButIsNotRedirectedToAFile) {
    httplib::Server server;
    server.set_mount_point("/", Clips);
    server.Get("/moved", [](const httplib::Request&, httplib::Response& answer) {
        // The first test plays this very clip from disk, so a failure here comes from the redirect
        // and not from the clip.
        answer.set_redirect("file:" + (Clips / "blue.mkv").string());
    });
    const std::string root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    // The port is bound before the thread starts, so a request can already connect. The thread
    // joins when it goes out of scope, which would wait forever without the `stop` below.
    std::jthread serving([&] { server.listen_after_bind(); });

    EXPECT_EQ(Play(root + "/red_green.webm"), "rrrrrggggg");
    EXPECT_EQ(Play(root + "/moved"), "failed");
    server.stop();
}

}
}
