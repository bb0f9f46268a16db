/*
 * Runs the sample game with sixteen campaign pictures that never arrive, and checks that the four
 * tiles still appear and that the service still gets its requests. The fixture lists the pictures
 * in its constructor, before the test loads a scene.
 */
#include "ads/tiles/remote_ui_ads.h"
#include "remote/configuration/configuration_manager.h"
#include "tests/ads/ads_test.h"

namespace {

/// The game as it ships, with campaign pictures on a host that takes connections and never answers.
class DeadMediaTest : public test::AdsTest {
protected:
    static constexpr int Pictures = 16;

    DeadMediaTest() {
        for (const auto& [path, text] : samples::DataPointingAt(server.Url(""))) WriteData(path, text);
        std::string campaigns;
        // A comma goes before each entry except the first, so the joined text is a valid JSON
        // object: p0 has none, p1 begins with one.
        for (int i = 0; i < Pictures; ++i) {
            campaigns += fmt::format(R"({}"p{}": {{"message": "p", "mediaUrl": "{}", "isActive": true}})", i ? "," : "",
                                     i, dead.Url(fmt::format("/{}.png", i)));
        }
        server.Serve("/campaigns", {"{" + campaigns + "}"});
    }

    static std::size_t Tiles() {
        // Until the component exists the count is 0, so a test can poll this while the scene is
        // still coming up.
        const bool isOpen = static_cast<bool>(engine::FindFirst<Tolmark::Tools::RemoteUIAds>());
        return isOpen ? Find("Canvas/Home/Side/Tiles").Children().size() : 0;
    }

    const test::SilentServer dead;
};

TEST_F(DeadMediaTest, PicturesThatNeverComeHoldUpNeitherTheTilesNorTheServicesRequests) {
    LoadScene(app::FirstScene);
    RunUntil([] { return Tiles() == 4; });

    LoadScene("City");
    LoadScene("Menu");
    RunUntil([&] { return server.Requests("/campaigns").size() == 2; });
    const auto check = Tolmark::Tools::ConfigurationManager::Instance()->ForceCheckAsync();
    RunUntil([&] { return check.IsDone(); });
    EXPECT_THAT(server.Requests("/config"), testing::SizeIs(2));
}

}
