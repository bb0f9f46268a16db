/*
 * Holds the list of keys and the settings, and leaves the polling to a shared checker. The cache
 * is read from disk on creation, so it is there before the first frame, when the instance starts
 * one check and the loop. On destruction the instance writes the cache back.
 */
#include "remote/configuration/configuration_manager.h"

#include <algorithm>

#include "engine/core/number_text.h"

namespace Tolmark::Tools {

void ConfigurationManager::Describe(engine::TypeBuilder<ConfigurationManager>& type) {
    using Self = ConfigurationManager;
    // The settings are a private base, so a pointer to one of their members has the base's type.
    // Converting it to one of `Self` compiles only where that base is accessible, as it is inside
    // this member function.
    const auto own = []<class T>(T ConfigurationSettings::*setting) -> T Self::* { return setting; };
    type.Base<Singleton>()
        .Field("configurationKeys", own(&Self::configurationKeys))
        .Field("apiEndpoint", own(&Self::apiEndpoint), &Self::SetApiEndpoint)
        .Field("apiKey", own(&Self::apiKey), &Self::SetApiKey)
        .Field("checkInterval", own(&Self::checkInterval), &Self::SetCheckInterval)
        .Field("enableDebugLogging", own(&Self::enableDebugLogging))
        .Property("isChecking", &Self::IsChecking)
        .Method("AddConfigurationKey", &Self::AddConfigurationKey)
        .Method("RemoveConfigurationKey", &Self::RemoveConfigurationKey)
        .Method("ForceCheckAsync", &Self::ForceCheckAsync);
}

void ConfigurationManager::AddConfigurationKey(engine::Ref<ConfigurationKey> configKey) {
    // Null and a key already in the list are ignored without a log line.
    if (!configKey || std::ranges::count(configurationKeys, configKey) > 0) return;
    configurationKeys.push_back(configKey);
    LogInfo("Added configuration key: " + configKey->Key());
}

void ConfigurationManager::RemoveConfigurationKey(engine::Ref<ConfigurationKey> configKey) {
    const auto found = std::ranges::find(configurationKeys, configKey);
    // Null is refused even if the list holds a null entry that `find` would match, because the log
    // line below dereferences the key.
    if (!configKey || found == configurationKeys.end()) return;
    configurationKeys.erase(found);
    LogInfo("Removed configuration key: " + configKey->Key());
}

engine::Task<> ConfigurationManager::ForceCheckAsync() {
    // Only the instance has the cache that counts.
    if (IsInstance()) co_await checker->CheckConfigurationsAsync();
}

void ConfigurationManager::SetApiEndpoint(const std::string& url) {
    if (url.empty()) return;
    apiEndpoint = url;
    LogInfo("API endpoint updated to: " + url);
}

void ConfigurationManager::SetApiKey(const std::string& key) {
    apiKey = key;
    // The text of the key stays out of the log. Unlike the URL, an empty key is accepted.
    LogInfo("API key updated");
}

void ConfigurationManager::SetCheckInterval(float interval) {
    // 0.2 becomes 1, and 30 stays 30. NaN becomes 1 as well, since `std::max` returns its first
    // argument when the comparison is false.
    checkInterval = std::max(1.0f, interval);
    LogInfo(fmt::format("Check interval updated to: {} seconds", engine::FormatNumber(checkInterval)));
}

void ConfigurationManager::OnCreate() {
    Singleton::OnCreate();
    Initialize();
}

void ConfigurationManager::Initialize() {
    checker->Cache().LoadFromDisk();
    LogInfo(fmt::format("ConfigurationManager initialized with {} keys", configurationKeys.size()));
}

void ConfigurationManager::OnFirstFrame() {
    if (!IsInstance()) return;  // A duplicate's loop would outlive it.
    checker->CheckConfigurationsAsync();
    checker->ConfigurationCheckLoopAsync();
}

void ConfigurationManager::OnDestroy() {
    // A duplicate's copy of the cache could overwrite newer values.
    const bool shouldSave = IsInstance();
    Singleton::OnDestroy();
    // The polling goes on after this object, whose settings are about to be destroyed with it, so
    // this has to come while they still exist.
    checker->KeepSettings();
    if (shouldSave) checker->Cache().SaveToDisk();
}

}
