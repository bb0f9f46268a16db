/*
 * Connects three configuration keys to handlers that log each value and keep a copy of it. On the
 * first frame it subscribes to the keys, registers them with the manager and then asks for a
 * check, in that order, so that the handlers are in place before an answer can come. The commands
 * reach the manager through its shared instance and do nothing to it if there is none. On
 * destruction the subscriptions are taken back.
 */
#include "remote/configuration/configuration_example.h"

#include <charconv>

#include "engine/core/ascii.h"
#include "remote/configuration/configuration_manager.h"
#include "remote/text/characters.h"

namespace Tolmark::Tools {

using engine::LogInfo;
using engine::LogWarning;

void ConfigurationExample::Describe(engine::TypeBuilder<ConfigurationExample>& type) {
    using Self = ConfigurationExample;
    // The keys are fields, the last received values are state, and the editor's commands are
    // methods. The change handlers are not listed, since the keys call them through their
    // subscriptions.
    type.Field("difficultyKey", &Self::difficultyKey)
        .Field("maxPlayersKey", &Self::maxPlayersKey)
        .Field("serverUrlKey", &Self::serverUrlKey)
        .State("currentDifficulty", &Self::currentDifficulty)
        .State("currentMaxPlayers", &Self::currentMaxPlayers)
        .State("currentServerUrl", &Self::currentServerUrl)
        .Method("ForceCheck", &Self::ForceCheck)
        .Method("UpdateApiEndpoint", &Self::UpdateApiEndpoint)
        .Method("UpdateApiKey", &Self::UpdateApiKey)
        .Method("UpdateCheckInterval", &Self::UpdateCheckInterval)
        .Method("PrintCurrentValues", &Self::PrintCurrentValues);
}

void ConfigurationExample::ForceCheck() {
    const auto manager = ConfigurationManager::Instance();
    if (!manager) return engine::LogError("ConfigurationManager instance not found!");
    LogInfo("Forcing configuration check...");
    // Not awaited: the command returns without the outcome, and new values arrive through the
    // change handlers.
    manager->ForceCheckAsync();
}

void ConfigurationExample::UpdateApiEndpoint() {
    if (const auto manager = ConfigurationManager::Instance()) {
        // Changes the setting only; no check is requested here, unlike in `ForceCheck`.
        manager->SetApiEndpoint("https://example.org/api/index.php");
        LogInfo("Updated API endpoint");
    }
}

void ConfigurationExample::UpdateApiKey() {
    if (const auto manager = ConfigurationManager::Instance()) {
        manager->SetApiKey("your-new-api-key-here");
        LogInfo("Updated API key");
    }
}

void ConfigurationExample::UpdateCheckInterval() {
    if (const auto manager = ConfigurationManager::Instance()) {
        manager->SetCheckInterval(60);
        LogInfo("Set check interval to 60 seconds");
    }
}

// Prints the copies that the handlers made, not what the keys or the cache hold. A value that has
// not arrived yet prints as empty.
void ConfigurationExample::PrintCurrentValues() const {
    LogInfo("=== Current Configuration Values ===");
    LogInfo("Difficulty: {}", currentDifficulty);
    LogInfo("Max Players: {}", currentMaxPlayers);
    LogInfo("Server URL: {}", currentServerUrl);
    LogInfo("=====================================");
}

void ConfigurationExample::OnFirstFrame() {
    const auto manager = ConfigurationManager::Instance();
    // Without a manager the component stays idle: no key is subscribed to or registered, and the
    // values stay empty.
    if (!manager) return;
    SubscribeToKey(difficultyKey, &ConfigurationExample::OnDifficultyChanged);
    SubscribeToKey(maxPlayersKey, &ConfigurationExample::OnMaxPlayersChanged);
    SubscribeToKey(serverUrlKey, &ConfigurationExample::OnServerUrlChanged);
    for (const auto& key : {difficultyKey, maxPlayersKey, serverUrlKey}) manager->AddConfigurationKey(key);
    manager->ForceCheckAsync();
}

void ConfigurationExample::OnDestroy() {
    // Each line must name the same key and handler as its counterpart in `OnFirstFrame`, so a
    // subscription added there needs a line here too.
    UnsubscribeFromKey(difficultyKey, &ConfigurationExample::OnDifficultyChanged);
    UnsubscribeFromKey(maxPlayersKey, &ConfigurationExample::OnMaxPlayersChanged);
    UnsubscribeFromKey(serverUrlKey, &ConfigurationExample::OnServerUrlChanged);
}

void ConfigurationExample::SubscribeToKey(const engine::Ref<ConfigurationKey>& key, Handler handler) {
    // A key that is null is skipped, here and when unsubscribing, so a component may leave some of
    // its keys unset.
    if (key) key->Subscribe({this, handler});
}

void ConfigurationExample::UnsubscribeFromKey(const engine::Ref<ConfigurationKey>& key, Handler handler) {
    if (key) key->Unsubscribe({this, handler});
}

void ConfigurationExample::OnDifficultyChanged(const std::string& value) {
    currentDifficulty = value;
    LogInfo("Difficulty changed to: {}", value);
    // Only the comparison ignores case: "HARD" matches "hard", while the copy and the log keep the
    // received spelling. Spaces are not trimmed, so "hard " counts as unknown.
    const std::string level = engine::ToLowerAscii(value);
    if (level == "easy") {
        LogInfo("Game set to easy mode");
    } else if (level == "normal") {
        LogInfo("Game set to normal mode");
    } else if (level == "hard") {
        LogInfo("Game set to hard mode");
    } else {
        LogWarning("Unknown difficulty level: {}", value);
    }
}

void ConfigurationExample::OnMaxPlayersChanged(const std::string& value) {
    currentMaxPlayers = value;
    LogInfo("Max players changed to: {}", value);
    std::string_view digits = Trim(value);
    // A sign may lead, as in "+8".
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) digits.remove_prefix(1);
    std::int32_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The whole text must be a number: "8 players" stops early at the space, and 3000000000 does
    // not fit 32 bits. Neither is reported, though `currentMaxPlayers` already holds the text.
    // Zero and negative numbers pass.
    if (error == std::errc() && end == digits.data() + digits.size()) LogInfo("Max players set to: {}", count);
}

void ConfigurationExample::OnServerUrlChanged(const std::string& value) {
    currentServerUrl = value;
    LogInfo("Server URL changed to: {}", value);
    // The empty value has already replaced the former copy. For other values the line below is
    // only a message; no connection is opened here.
    if (value.empty()) return LogWarning("Server URL is empty or null");
    LogInfo("Connecting to server: {}", value);
}

}
