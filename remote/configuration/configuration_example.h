/*
 * Declares a component that listens to three configuration keys and keeps the latest text of each,
 * with commands that act on the shared manager.
 */
#pragma once

#include "engine/core/component.h"
#include "remote/configuration/configuration_key.h"

namespace Tolmark::Tools {

/// Shows how a component takes values from the remote configuration. No shipped scene uses it.
class ConfigurationExample final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ConfigurationExample>& type);

    // Commands for an editor.
    void ForceCheck();
    void UpdateApiEndpoint();
    void UpdateApiKey();
    void UpdateCheckInterval();
    void PrintCurrentValues() const;

private:
    using Handler = void (ConfigurationExample::*)(const std::string&);

    void OnFirstFrame() override;
    void OnDestroy() override;

    // Subscribing and unsubscribing take the same pair of key and handler, which is how a
    // subscription is found again.
    void SubscribeToKey(const engine::Ref<ConfigurationKey>& key, Handler handler);
    void UnsubscribeFromKey(const engine::Ref<ConfigurationKey>& key, Handler handler);
    void OnDifficultyChanged(const std::string& value);
    void OnMaxPlayersChanged(const std::string& value);
    void OnServerUrlChanged(const std::string& value);

    // May be null, in which case its handler is not subscribed.
    engine::Ref<ConfigurationKey> difficultyKey;
    engine::Ref<ConfigurationKey> maxPlayersKey;
    engine::Ref<ConfigurationKey> serverUrlKey;
    // The text as received, even if its handler does not recognize it.
    std::string currentDifficulty;
    std::string currentMaxPlayers;
    std::string currentServerUrl;
};

}
