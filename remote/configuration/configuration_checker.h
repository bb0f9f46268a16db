#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "remote/configuration/configuration_cache.h"
#include "remote/configuration/configuration_key.h"

namespace Tolmark::Tools {

/// What a scene tells the configuration manager.
struct ConfigurationSettings {
    std::vector<engine::Ref<ConfigurationKey>> configurationKeys;
    std::string apiEndpoint = "https://example.com/api/index.php";
    std::string apiKey;
    float checkInterval = 30;  ///< Seconds of unscaled time.
    bool enableDebugLogging = true;
};

/// The configuration manager's working half. The check loop shares it, and so goes on when the manager is gone.
class ConfigurationChecker : public std::enable_shared_from_this<ConfigurationChecker> {
public:
    /// Follows the settings as they change, until `KeepSettings`.
    explicit ConfigurationChecker(const ConfigurationSettings& live) : settings(&live) {}

    /// Takes a copy of the settings, which are about to go.
    void KeepSettings() { settings = &keptSettings.emplace(*settings); }

    ConfigurationCache& Cache() { return cache; }
    bool IsChecking() const { return isChecking; }

    /// Does nothing while another check runs.
    engine::Task<> CheckConfigurationsAsync();
    /// Ends only with the run.
    engine::Task<> ConfigurationCheckLoopAsync();

    /// Writes one of the manager's lines; information only if the settings ask for it.
    void Log(engine::LogType type, std::string_view text) const;

private:
    engine::Task<> FetchFromServerAsync();
    void ProcessServerResponse(const std::string& answer);
    /// Whether the cache changed.
    bool Deliver(ConfigurationKey& key, const std::string& value);
    void ProcessCachedValues();
    std::vector<engine::Ref<ConfigurationKey>> ValidKeys() const;

    const ConfigurationSettings* settings;
    std::optional<ConfigurationSettings> keptSettings;
    ConfigurationCache cache;
    bool isChecking = false;
};

}
