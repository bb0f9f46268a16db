#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Tolmark::Tools {

struct CacheEntry {
    static void Describe(engine::TypeBuilder<CacheEntry>& type);

    std::string key;
    std::optional<std::string> value;
    std::int64_t timestamp = 0;  ///< Of the last write, in Unix seconds.
};

/// The record that is stored.
struct CacheWrapper {
    static void Describe(engine::TypeBuilder<CacheWrapper>& type);

    std::vector<CacheEntry> items;
};

/// The last value of every key, kept encrypted between runs.
class ConfigurationCache {
public:
    static constexpr const char* CacheKey = "ConfigurationCache";

    /// Saves at once. An empty key is ignored.
    void SetValue(const std::string& key, std::string value);
    std::string GetValue(const std::string& key, std::string defaultValue = {}) const;

    void LoadFromDisk();
    void SaveToDisk() const;

private:
    std::vector<CacheEntry> cacheEntries;
};

}
