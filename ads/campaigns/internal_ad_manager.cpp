/*
 * Fetches the campaign configuration through two modules and turns their results into popups under
 * the tagged UI object. FetchAsync builds the modules, connects the handlers and starts the fetch.
 * Text results pass through waitingTexts to ShowTextsInTurn, while a single picture result goes to
 * LoadNativeIconRoutine. Both paths end in WireButtons, whose listeners open the link and destroy
 * the popup.
 */
#include "ads/campaigns/internal_ad_manager.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/net/http_transfer.h"
#include "engine/platform/urls.h"

namespace Monetization {
namespace {

using namespace Tolmark::ConfigApi;

/// Null, after a log line, if there is no picture to be had.
std::unique_ptr<engine::Texture> LoadPicture(const std::string& path) {
    try {
        // The media cache has already said why a file that it gave cannot be reached.
        std::error_code unreachable;
        // With an error code to fill, this answers false for a path that cannot be examined, so
        // that case ends here too and does not throw.
        if (!std::filesystem::is_regular_file(path, unreachable)) {
            engine::LogWarning("[InternalAdManager] File does not exist at path: {}", path);
            return nullptr;
        }
        std::unique_ptr<engine::Texture> picture;
        // A file from before downloads had their limit is not read whole.
        const bool isTooLarge = std::filesystem::file_size(path) > engine::LongestDownload;
        if (!isTooLarge) picture = engine::Texture::Load(path);
        if (isTooLarge) {
            engine::LogError("[InternalAdManager] Image file is larger than a download may be: {}", path);
        } else if (!picture) {
            engine::LogError("[InternalAdManager] Failed to parse image file.");
        }
        if (!picture) {
            // Or a proxy's page, once saved under the picture's name, would stand in for it at every visit.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        return picture;
    } catch (const std::system_error& failure) {
        // If the file vanishes after the check above, file_size throws a filesystem_error, which
        // is a system_error, and the caller gets null as for a missing picture.
        engine::LogError("[InternalAdManager] Error reading file: {}", failure.what());
        return nullptr;
    }
}

}

void InternalAdManager::Describe(engine::TypeBuilder<InternalAdManager>& type) {
    type.Field("nativeRef", &InternalAdManager::nativeRef)
        .Field("textMessageRef", &InternalAdManager::textMessageRef)
        .Field("mainUITag", &InternalAdManager::mainUITag)
        .Field("apikey", &InternalAdManager::apikey)
        .Field("apiUrl", &InternalAdManager::apiUrl)
        .State("mainUI", &InternalAdManager::mainUI);
}

engine::Task<> InternalAdManager::FetchAsync() {
    if (const auto tagged = engine::FindTagged(mainUITag)) mainUI = tagged->GetComponent<engine::RectTransform>();
    // Both kinds of popup are instantiated under mainUI, so without it nothing is fetched.
    if (!mainUI) throw engine::NullReferenceError(fmt::format("No UI object is tagged \"{}\".", mainUITag));

    configManager.emplace(apiUrl, apikey);
    textMessageModule = std::make_shared<TextMessageModule>();
    cacheManager = std::make_shared<FileCacheManager>();
    nativeMessageModule = std::make_shared<NativeMessageModule>(cacheManager);
    configManager->RegisterModule(textMessageModule);
    configManager->RegisterModule(nativeMessageModule);
    // Connected before the fetch begins, so that results raised during it find their handlers.
    textMessageModule->OnTextMessagesReady.Add({this, &InternalAdManager::HandleTextMessage});
    nativeMessageModule->OnNativeMessagesReady.Add({this, &InternalAdManager::HandleNativeMessage});

    const bool hasSucceeded = co_await configManager->FetchConfigurationsAsync();
    // A failed fetch purges nothing, so the pictures cached earlier are kept.
    if (hasSucceeded) cacheManager->PurgeUnusedFiles();
}

void InternalAdManager::HandleTextMessage(const std::vector<TextMessageResult>& results) {
    for (const TextMessageResult& result : results) {
        if (result.isNew) waitingTexts.push_back(result);
    }
    // A running routine picks up the added entries by itself. A second one would work on the same
    // two lists.
    if (!textTurns.IsRunning()) textTurns = StartRoutine(ShowTextsInTurn());
}

// With five messages waiting, the first pass shows three. Once one of those is closed, two are
// left in shownTexts and the next frame shows the fourth. The list outlives the routine, so popups
// still open from an earlier batch count towards the limit.
engine::Routine InternalAdManager::ShowTextsInTurn() {
    while (!waitingTexts.empty()) {
        // A destroyed popup leaves a null reference behind, and dropping it is what frees the
        // place.
        std::erase_if(shownTexts, [](const engine::Ref<engine::SceneObject>& popup) { return !popup; });
        // The front entry is popped after ShowText returns, because ShowText works on a reference
        // to it.
        for (; shownTexts.size() < MaxTextPopups && !waitingTexts.empty(); waitingTexts.pop_front()) {
            shownTexts.emplace_back(ShowText(waitingTexts.front()));
        }
        co_await engine::NextFrame();
    }
}

engine::SceneObject& InternalAdManager::ShowText(const TextMessageResult& result) {
    const TextMessageConfig& config = result.config;
    engine::SceneObject& object = engine::Instantiate(*textMessageRef, mainUI);
    const TextMessageUIRef& popup = *object.GetComponent<TextMessageUIRef>();
    popup.messageText->SetText(config.message);
    popup.closeButtonText->SetText(config.button);
    popup.linkButtonText->SetText(config.urlButton);
    WireButtons(object, *popup.closeButton, *popup.linkButton, config.url);
    // Stored per popup shown, so messages still waiting when the game ends are not marked as seen.
    result.seen.Store();
    return object;
}

void InternalAdManager::HandleNativeMessage(const std::vector<NativeMessageResult>& results) {
    // One result is drawn at random, for example index 0, 1 or 2 out of three; the others are not
    // shown.
    const NativeMessageResult& chosen = results.at(engine::Random().Index(results.size()));
    engine::SceneObject& object = engine::Instantiate(*nativeRef, mainUI);
    object.SetSiblingIndex(0);
    const auto popup = object.GetComponent<NativeMessageUIRef>();
    popup->message->SetText(chosen.config.message);
    StartRoutine(LoadNativeIconRoutine(popup, chosen.localImagePath, chosen.config.clickUrl));
}

// The strings are taken by value because the routine goes on after HandleNativeMessage has
// returned and its results may be gone.
engine::Routine InternalAdManager::LoadNativeIconRoutine(engine::Ref<NativeMessageUIRef> popup, std::string localPath,
                                                         std::string clickUrl) {
    popup->icon->SetEnabled(false);
    co_await engine::NextFrame();

    popup->iconTexture = LoadPicture(localPath);
    if (popup->iconTexture) {
        // The icon gets a bare pointer, so the popup must already own the texture at this point.
        popup->icon->SetTexture(popup->iconTexture.get());
        popup->icon->SetEnabled(true);
    }
    // Wired last, and also when the picture failed, so the popup can always be closed. Until then
    // these buttons cannot destroy the popup that the routine is still filling.
    WireButtons(popup->Owner(), *popup->closeButton, *popup->actionButton, std::move(clickUrl));
}

void InternalAdManager::WireButtons(engine::SceneObject& popup, engine::Button& close, engine::Button& link,
                                    std::string url) {
    close.onClick.AddListener({&popup, [&popup] { CloseMessage(popup); }});
    // The listener keeps its own copy of the URL, as the configuration it came from need not live
    // as long as the popup.
    link.onClick.AddListener({&popup, [&popup, url = std::move(url)] { OpenMessageLink(url, popup); }});
}

void InternalAdManager::OpenMessageLink(const std::string& url, engine::SceneObject& popup) {
    // The URL is a reference into the popup's own listener, so it is used before the popup is
    // destroyed.
    engine::OpenUrl(url);
    CloseMessage(popup);
}

void InternalAdManager::CloseMessage(engine::SceneObject& popup) {
    engine::Destroy(popup);
}

}
