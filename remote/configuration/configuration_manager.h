#pragma once

#include "foundation/singletons/singleton.h"
#include "remote/configuration/configuration_checker.h"

namespace Tolmark::Tools {

/// Polls the configuration service, hands each listed key its value, and replays the cached values whenever a check
/// fails. The polling lasts for the rest of the run, also if the manager is destroyed.
class ConfigurationManager final : public Singleton<ConfigurationManager>, private ConfigurationSettings {
public:
    static void Describe(engine::TypeBuilder<ConfigurationManager>& type);

    const std::vector<engine::Ref<ConfigurationKey>>& ConfigurationKeys() const { return configurationKeys; }
    void AddConfigurationKey(engine::Ref<ConfigurationKey> configKey);
    void RemoveConfigurationKey(engine::Ref<ConfigurationKey> configKey);

    bool IsChecking() const { return checker->IsChecking(); }
    /// Dropped, not queued, while a check runs.
    engine::Task<> ForceCheckAsync();

    /// An empty URL is ignored.
    void SetApiEndpoint(const std::string& url);
    void SetApiKey(const std::string& key);
    /// At least one second.
    void SetCheckInterval(float interval);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void Initialize();
    void LogInfo(std::string_view text) const { checker->Log(engine::LogType::Log, text); }

    std::shared_ptr<ConfigurationChecker> checker =
        std::make_shared<ConfigurationChecker>(static_cast<const ConfigurationSettings&>(*this));
};

}
