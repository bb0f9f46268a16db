#pragma once

#include <optional>
#include <string>

#include "engine/assets/record_json.h"
#include "engine/core/log.h"

namespace Tolmark::Tools {

/// Keeps plain records in the preference store, encrypted under a password that is bound to the device and the
/// installation and is never stored. Failures are logged, and leave the stored entry as it was.
class LocalSaveLoad {
public:
    LocalSaveLoad() = delete;

    /// Flushes the store too.
    template <class T>
    static void Save(const std::string& key, const T& data) {
        try {
            WriteText(key, engine::RecordToJson(data));
        } catch (const std::exception& failure) {
            engine::LogError("Failed to save data for key '{}': {}", key, failure.what());
        }
    }

    template <class T>
    static T Load(const std::string& key, T defaultValue = {}) {
        try {
            if (const auto json = ReadText(key)) return engine::RecordFromJson<T>(*json);
        } catch (const std::exception& failure) {
            engine::LogError("Failed to load data for key '{}': {}", key, failure.what());
        }
        return defaultValue;
    }

private:
    static void WriteText(const std::string& key, std::string_view text);
    static std::optional<std::string> ReadText(const std::string& key);

    static const std::string& DeviceSpecificPassword();
    static std::string GenerateDeviceSpecificPassword();
};

}
