/*
 * Test fixture that takes the remote image and video tiles from a JSON config to the children they
 * show. Open comes first, as it writes the config, loads the scene and starts recording events.
 * Link and Value then build the JSON, Deliver sets it as the remote key's new value, and Load also
 * waits for the loading to end. Titles, Files, Index and TakeEvents read back the results.
 */
#pragma once

#include "ads/tiles/remote_ui_ads.h"
#include "tests/ads/ads_test.h"

namespace test {

/// The tiles in a scene of their own, with a key that the test feeds.
class TilesTest : public AdsTest {
protected:
    using Names = std::vector<std::string>;

    // The settings land between two commas in the JSON, so they must hold at least one entry and
    // no trailing comma. The listeners need the loaded component, so events raised while the scene
    // loads go unrecorded.
    void Open(std::string_view settings = R"("maxAdsToDisplay": 5)") {
        WriteData("tiles.json", fmt::format(R"({{
            "type": "RemoteUIAdsConfig", "adsConfigurationKey": "remote/keys#ads", {},
            "imageAdPrefab": "templates/ui/image_tile", "videoAdPrefab": "templates/ui/video_tile"}})",
                                            settings));
        LoadObjects(R"([{"name": "Tiles", "rect": {}, "components": [
            {"type": "Canvas"}, {"type": "RemoteUIAds", "config": "tiles", "adsContainer": "."}
        ]}])");
        Ads().OnAdsDownloadStarted.Add([this] { events.push_back("started"); });
        Ads().OnAdsDownloadCompleted.Add([this] { events.push_back("completed"); });
        Ads().OnAdsLoaded.Add([this] { events.push_back("loaded"); });
        Ads().OnAdsLoadFailed.Add([this](const std::string& reason) { events.push_back(reason); });
    }

    static Tolmark::Tools::RemoteUIAds& Ads() { return First<Tolmark::Tools::RemoteUIAds>(); }

    static Answer Picture(const std::string& format = "png") { return {Fixture("images/red_blue." + format)}; }

    static Answer Stalled(Answer answer) {
        answer.delivery = Answer::Delivery::Stalled;
        return answer;
    }

    /// A link whose title is the path at which the server has its file.
    std::string Link(const std::string& path, const Answer& answer = Picture()) {
        return fmt::format(R"({{"title": "{0}", "landingPageURL": "https://example.com{0}", "dataURL": "{1}"}})", path,
                           server.Serve(path, answer));
    }

    static std::string Value(const Names& links) {
        std::string list;
        for (const std::string& link : links) list += (list.empty() ? "" : ",") + link;
        return R"({"customer": "Test", "links": [)" + list + "]}";
    }

    static void Deliver(const std::string& value) { Ads().Config()->adsConfigurationKey->UpdateValue(value); }

    // Waits only for IsLoading to turn false and does not tell success from failure; TakeEvents
    // shows which it was.
    void FinishLoad() {
        RunUntil([] { return !Ads().IsLoading(); });
        RunFrames();
    }

    void Load(const Names& links) {
        Deliver(Value(links));
        FinishLoad();
    }

    static Names Titles() {
        Names titles;
        for (const auto& tile : Find("Tiles").Children()) titles.push_back(TextOf(*tile));
        return titles;
    }

    Names Files() const {
        Names names;
        for (const auto& [name, content] : DataFiles()) names.push_back(name);
        return names;
    }

    static std::string Index() { return engine::Preferences().GetString("RemoteAd_Index"); }
    // Leaves the list empty, so the next call returns only what was raised since.
    Names TakeEvents() { return std::exchange(events, {}); }

private:
    Names events;
};

}
