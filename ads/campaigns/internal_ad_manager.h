#pragma once

#include <deque>
#include <optional>

#include "ads/campaigns/message_popups.h"
#include "engine/assets/template.h"
#include "engine/canvas/rect_transform.h"
#include "remote/campaigns/config_manager.h"
#include "remote/campaigns/message_modules.h"

namespace Monetization {

/// Fetches the in-house campaigns once, and shows each new text message and one of the picture messages as popups. The
/// text popups take their turns, a few on the screen at a time, however many the service lists.
class InternalAdManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InternalAdManager>& type);

private:
    void OnFirstFrame() override { FetchAsync(); }

    engine::Task<> FetchAsync();
    void HandleTextMessage(const std::vector<Tolmark::ConfigApi::TextMessageResult>& results);
    /// As long as messages wait: one more whenever a popup has gone.
    engine::Routine ShowTextsInTurn();
    /// Counts it as seen.
    engine::SceneObject& ShowText(const Tolmark::ConfigApi::TextMessageResult& result);
    void HandleNativeMessage(const std::vector<Tolmark::ConfigApi::NativeMessageResult>& results);
    engine::Routine LoadNativeIconRoutine(engine::Ref<NativeMessageUIRef> popup, std::string localPath,
                                          std::string clickUrl);

    static void WireButtons(engine::SceneObject& popup, engine::Button& close, engine::Button& link, std::string url);
    static void OpenMessageLink(const std::string& url, engine::SceneObject& popup);
    static void CloseMessage(engine::SceneObject& popup);

    engine::Ref<engine::Template> nativeRef;       ///< With a `NativeMessageUIRef` on its root.
    engine::Ref<engine::Template> textMessageRef;  ///< With a `TextMessageUIRef` on its root.
    std::string mainUITag = "UI";                  ///< Of the popups' parent.
    std::string apikey;
    std::string apiUrl;

    std::optional<Tolmark::ConfigApi::ConfigManager> configManager;
    std::shared_ptr<Tolmark::ConfigApi::FileCacheManager> cacheManager;
    std::shared_ptr<Tolmark::ConfigApi::TextMessageModule> textMessageModule;
    std::shared_ptr<Tolmark::ConfigApi::NativeMessageModule> nativeMessageModule;
    engine::Ref<engine::RectTransform> mainUI;

    static constexpr std::size_t MaxTextPopups = 3;  ///< On the screen at once.
    std::deque<Tolmark::ConfigApi::TextMessageResult> waitingTexts;
    std::vector<engine::Ref<engine::SceneObject>> shownTexts;
    engine::RoutineHandle textTurns;
};

}
