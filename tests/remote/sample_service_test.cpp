/*
 * Fetches the configuration from a local server, downloads the file behind each link under its ads
 * and checks that the files decode to the expected number of pictures and video frames. A second
 * test checks that the server refuses a path leading out of its folders and a port already in use.
 */
#include "engine/platform/bitmap.h"
#include "engine/video/video_decoder.h"
#include "remote/http/network_client.h"
#include "remote/json/custom_json_utility.h"
#include "tests/http/http_test.h"

namespace Tolmark::Tools {
namespace {

using SampleServiceTest = test::HttpTest;

// The clock moves on only after a frame was taken, so a slow decoder delays the loop without
// skipping play time. The continue still runs the yield.
int CountFrames(const std::string& path) {
    engine::VideoDecoder decoder(path, {512, 512}, false);
    engine::VideoFrame frame;
    int count = 0;
    for (double time = 0; decoder.GetStatus() == engine::VideoDecoder::Status::Decoding; std::this_thread::yield()) {
        if (!decoder.HasFrame()) continue;
        count += decoder.TakeFrame(time, frame);
        time += 0.01;
    }
    return count;
}

TEST_F(SampleServiceTest, EveryTileHasAPictureOrAVideoThatDecodes) {
    const JsonMap answer =
        CustomJsonUtility::JsonToDictionary(Await(NetworkClient::Create(server.Url("/config")).GetAsync()));
    int pictures = 0;
    int frames = 0;
    for (const JsonValue& link : std::get<JsonList>(*std::get<JsonMap>(*answer.Find("ads")).Find("links"))) {
        const auto& url = std::get<std::string>(*std::get<JsonMap>(link).Find("dataURL"));
        const std::string path = Await(NetworkClient::Create(url).DownloadAsync());
        if (path.ends_with(".avi")) {
            frames += CountFrames(path);
        } else {
            // Adds 1 or 0, so a picture that fails to decode shows up as a low total.
            pictures += engine::DecodeImage(engine::ReadFile(path)).has_value();
        }
    }
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(frames, 60);
}

TEST_F(SampleServiceTest, ServesNothingOutsideItsFoldersAndSharesNoPort) {
    // With its slashes encoded, the climb is one URL segment, which URL normalization leaves
    // alone.
    const auto escape = NetworkClient::Create(server.Url("/media/..%2F..%2F..%2FCMakeCache.txt")).GetAsync();
    EXPECT_THROW(Await(escape), Core::NetworkError);
    EXPECT_THROW(samples::SampleServer(std::stoi(engine::Url::Parse(server.Url("/"))->port)), std::runtime_error);
}

}
}
