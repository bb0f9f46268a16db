/*
 * Turns `loadedAds` into tiles under the container: the ad's format picks the prefab, and the new
 * object gets its title, its picture or video, and a listener that opens the landing page.
 * `spawnedAdElements` holds the finished tiles, so that the next full spawn can remove them first.
 * An exception costs only the tile being built; the ads after it still get theirs.
 */
#include "ads/tiles/remote_ui_ads.h"
#include "engine/platform/urls.h"
#include "ui/elements/interactive_tile_ui_element.h"

namespace Tolmark::Tools {
namespace {

/// Destruction waits for the end of the frame; until then the tile must neither show nor take a press.
void RemoveTile(const engine::Ref<engine::SceneObject>& tile) {
    if (tile) tile->SetActive(false);
    engine::Destroy(tile);
}

}

void RemoteUIAds::ClearSpawnedElements() {
    // The member is emptied before the first tile is touched, so the loop walks a list that
    // nothing else can change.
    for (const auto& tile : std::exchange(spawnedAdElements, {})) RemoveTile(tile);
    LogDebug("Cleared all spawned ad elements");
}

void RemoteUIAds::SpawnAdElements() {
    // Checked before clearing, so that without a container the present tiles stay.
    if (!adsContainer) return LogError("Ads container is not assigned!");
    ClearSpawnedElements();
    for (const RemoteLoadedAd& ad : loadedAds) SpawnAdElement(ad);
}

void RemoteUIAds::SpawnAdElement(const RemoteLoadedAd& ad) {
    // Declared outside the `try` so that the handler can remove a tile that failed halfway, which
    // is not yet in `spawnedAdElements`.
    engine::Ref<engine::SceneObject> object;
    try {
        if (ad.IsImage() && config->imageAdPrefab) {
            object = engine::Instantiate(*config->imageAdPrefab, adsContainer);
            SetUpTile<InteractiveTileUIElement>(*object, ad).SetIcon(ad.sprite);
        } else if (ad.IsVideo() && config->videoAdPrefab) {
            object = engine::Instantiate(*config->videoAdPrefab, adsContainer);
            SetUpTile<VideoTileUIElement>(*object, ad).SetVideoURL(ad.videoUrl);
        } else {
            return LogWarning(fmt::format("Failed to spawn ad element for format: {}", FormatName(ad.format)));
        }
        spawnedAdElements.push_back(object);
        LogDebug(fmt::format("Spawned {} ad element", FormatName(ad.format)));
    } catch (const std::exception& failure) {
        LogError(fmt::format("Error spawning ad element: {}", failure.what()));
        RemoveTile(object);
    }
}

template <class Tile>
Tile& RemoteUIAds::SetUpTile(engine::SceneObject& object, const RemoteLoadedAd& ad) {
    Tile& tile = *object.GetComponent<Tile>();
    tile.SetTitle(ad.adLink.title.empty() ? "Advertisement" : ad.adLink.title);
    // The copy of the ad also keeps the tile's picture, should a later load fail and leave the tile on screen.
    tile.OnInteraction().AddListener({this, [this, ad] { OnAdClicked(ad); }});
    return tile;
}

void RemoteUIAds::OnAdClicked(const RemoteLoadedAd& ad) const {
    const std::optional<std::string>& url = ad.adLink.landingPageURL;
    if (!url) return LogWarning("Ad clicked but no landing URL available");
    try {
        LogDebug("Ad clicked: " + *url);
        engine::OpenUrl(*url);
    } catch (const std::exception& failure) {
        LogError(fmt::format("Error handling ad click: {}", failure.what()));
    }
}

}
