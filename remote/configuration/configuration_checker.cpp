/*
 * Polls an endpoint for configuration values and passes them to the registered keys. The loop
 * waits, then starts a check; a check fetches the answer, and each value found for a key goes to
 * that key and, if it differs, to the cache. When the request or the reading of its answer throws,
 * the cached values are replayed to the keys instead. A flag keeps checks from overlapping, and
 * the settings are read through a pointer at each use, so changes to them take effect while the
 * loop runs.
 */
#include "remote/configuration/configuration_checker.h"

#include <map>

#include "remote/http/network_client.h"
#include "remote/json/custom_json_utility.h"

namespace Tolmark::Tools {
namespace {

using engine::LogType;

std::string AsText(const JsonValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    // A string is passed on as it is, without the quotes that serializing would give it; other
    // values become their JSON text.
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : CustomJsonUtility::SerializeValue(value);
}

std::map<std::string, std::string> ExtractConfigValuesAsStrings(const std::string& answer) {
    const JsonMap map = CustomJsonUtility::JsonToDictionary(answer);
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : map.Members()) values[key] = AsText(value);
    return values;
}

}

engine::Task<> ConfigurationChecker::ConfigurationCheckLoopAsync() {
    // Lives in the coroutine's frame and keeps the object alive across the waits, even when its
    // owner lets go.
    const auto self = shared_from_this();
    for (;;) {
        try {
            // The wait comes first, so the first check is one interval after the start. The
            // interval is read anew for every round.
            co_await engine::UnscaledSeconds(settings->checkInterval);
            if (!settings->configurationKeys.empty()) co_await CheckConfigurationsAsync();
        } catch (const std::exception& failure) {
            Log(LogType::Error, fmt::format("Error in configuration check loop: {}", failure.what()));
        }
    }
}

engine::Task<> ConfigurationChecker::CheckConfigurationsAsync() {
    // Tests and sets the flag in one step. This return comes before `release` exists, so a call
    // that is turned away does not clear the flag of the check still running.
    if (std::exchange(isChecking, true)) co_return;
    const auto self = shared_from_this();
    // The replay below may fail too.
    struct Release {
        // Declared after `self` and so destroyed before it: the flag is written while the object
        // surely still exists.
        ~Release() { flag = false; }
        bool& flag;
    } const release{isChecking};

    try {
        // The fetch deals with failed requests itself; what arrives in the handler was thrown
        // outside its own `try`, for example while it replayed the cache.
        co_await FetchFromServerAsync();
    } catch (const std::exception& failure) {
        Log(LogType::Error, fmt::format("Error checking configurations: {}", failure.what()));
        ProcessCachedValues();
    }
}

engine::Task<> ConfigurationChecker::FetchFromServerAsync() {
    if (settings->configurationKeys.empty()) {
        Log(LogType::Warning, "No configuration keys to fetch");
        co_return;
    }
    Log(LogType::Log, "Fetching configurations from server...");
    if (ValidKeys().empty()) {
        Log(LogType::Warning, "No valid configuration keys found");
        ProcessCachedValues();
        co_return;
    }

    try {
        // The request does not name the keys. The answer is matched against them in
        // `ProcessServerResponse`.
        const auto answer = NetworkClient::Create(settings->apiEndpoint).WithAPIKey(settings->apiKey).GetAsync();
        const std::string body = co_await answer;
        ProcessServerResponse(body);
    } catch (const std::exception& failure) {
        Log(LogType::Warning, fmt::format("Failed to fetch configurations: {}", failure.what()));
        ProcessCachedValues();
    }
}

void ConfigurationChecker::ProcessServerResponse(const std::string& answer) {
    try {
        const auto values = ExtractConfigValuesAsStrings(answer);
        // An answer without values is no failure: the keys keep what they have, and the cache is
        // not replayed.
        if (values.empty()) return Log(LogType::Warning, "No config found in server response");

        bool hasChanges = false;
        for (const auto& key : ValidKeys()) {
            if (const auto found = values.find(key->Key()); found != values.end()) {
                // `|=` calls `Deliver` for every key found. A short-circuiting `||` with
                // `hasChanges` first would skip the rest after the first change.
                hasChanges |= Deliver(*key, found->second);
            }
        }
        if (!hasChanges) Log(LogType::Log, "No configuration changes detected");
    } catch (const std::exception& failure) {
        Log(LogType::Error, fmt::format("Error processing server response: {}", failure.what()));
        ProcessCachedValues();
    }
}

bool ConfigurationChecker::Deliver(ConfigurationKey& key, const std::string& value) {
    const std::string cached = cache.GetValue(key.Key());
    // The key is told the value at every check, changed or not; only the log, the cache and the
    // result depend on the comparison. With "easy" cached, an answer of "hard" is logged, stored
    // and gives true, and a second "hard" gives false.
    key.UpdateValue(value);
    if (cached.empty()) {
        Log(LogType::Log, fmt::format("Configuration '{}' initialized with value '{}'", key.Key(), value));
    } else if (cached != value) {
        Log(LogType::Log, fmt::format("Configuration '{}' changed from '{}' to '{}'", key.Key(), cached, value));
    } else {
        return false;
    }
    cache.SetValue(key.Key(), value);
    return true;
}

void ConfigurationChecker::ProcessCachedValues() {
    if (settings->configurationKeys.empty()) return Log(LogType::Log, "No configuration keys to process from cache");
    Log(LogType::Log, "Processing cached configuration values...");
    for (const auto& key : ValidKeys()) {
        // A key with nothing in the cache is left alone, not reset to an empty value.
        if (const std::string value = cache.GetValue(key->Key()); !value.empty()) key->UpdateValue(value);
    }
}

/// A copy, since a listener may change the list.
std::vector<engine::Ref<ConfigurationKey>> ConfigurationChecker::ValidKeys() const {
    auto keys = settings->configurationKeys;
    // Callers dereference the keys without a test and rely on null ones being dropped here.
    std::erase_if(keys, [](const auto& key) { return !key || key->Key().empty(); });
    return keys;
}

void ConfigurationChecker::Log(LogType type, std::string_view text) const {
    if (type == LogType::Log && !settings->enableDebugLogging) return;
    engine::Log(type, fmt::format("[ConfigurationManager] {}", text));
}

}
