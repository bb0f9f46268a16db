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
    /// Bytes of an entry in the record, at most, for it to be kept between runs. The record goes encrypted into the
    /// preference file, a third larger, and the file holds 8 MiB at most; a value is a few kilobytes.
    static constexpr std::size_t MaxEntrySize = 1 << 20;

    /// Saves at once. An empty key is ignored. A value of an entry larger than `MaxEntrySize` is kept for this run
    /// only, with one warning.
    void SetValue(const std::string& key, std::string value);
    std::string GetValue(const std::string& key, std::string defaultValue = {}) const;

    void LoadFromDisk();
    void SaveToDisk() const;

private:
    std::vector<CacheEntry> cacheEntries;
};

}
