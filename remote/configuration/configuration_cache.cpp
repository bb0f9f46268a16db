/*
 * Holds the entries in a plain list in memory and mirrors them to a single stored record. A lookup
 * walks the list, and each write saves the whole record again, without the entries that are too
 * large. Loading replaces the list instead of merging into it. Exceptions from storage are logged
 * and go no further, so callers carry on with what is in memory.
 */
#include "remote/configuration/configuration_cache.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <stdexcept>

#include "remote/records/local_save_load.h"

namespace Tolmark::Tools {
namespace {

/// The stored record as it is found: a record may lack its list.
struct FoundWrapper {
    static void Describe(engine::TypeBuilder<FoundWrapper>& type) { type.Field("items", &FoundWrapper::items); }

    // Null tells a record without the list, which `LoadFromDisk` reports as an error, from one
    // whose list is empty.
    std::optional<std::vector<CacheEntry>> items;
};

bool IsKept(const CacheEntry& entry) {
    // Measures the whole entry as JSON, so the key, the field names and any escapes count beside
    // the value. An entry of exactly 1,048,576 bytes is still kept.
    return engine::RecordToJson(entry).size() <= ConfigurationCache::MaxEntrySize;
}

}

void CacheEntry::Describe(engine::TypeBuilder<CacheEntry>& type) {
    type.Field("key", &CacheEntry::key).Field("value", &CacheEntry::value).Field("timestamp", &CacheEntry::timestamp);
}

void CacheWrapper::Describe(engine::TypeBuilder<CacheWrapper>& type) {
    type.Field("items", &CacheWrapper::items);
}

void ConfigurationCache::SetValue(const std::string& key, std::string value) {
    if (key.empty()) return;
    const auto found = std::ranges::find(cacheEntries, key, &CacheEntry::key);
    // Refers into the list itself, so nothing may add or remove entries before the last use of
    // `entry`.
    CacheEntry& entry = found == cacheEntries.end() ? cacheEntries.emplace_back() : *found;
    entry = {key, std::move(value), std::time(nullptr)};
    if (!IsKept(entry)) {
        engine::LogWarning(
            "The configuration value of '{}' takes {} bytes, more than the cache keeps; it is used in "
            "this run only.",
            key, entry.value->size());
    }
    // Runs for an entry that is too large as well: the record is then written without it, and an
    // older, smaller value of that key does not come back in the next run.
    SaveToDisk();
}

std::string ConfigurationCache::GetValue(const std::string& key, std::string defaultValue) const {
    const auto found = std::ranges::find(cacheEntries, key, &CacheEntry::key);
    // The default also stands in for an entry that was stored without a value.
    return key.empty() || found == cacheEntries.end() ? defaultValue : found->value.value_or(defaultValue);
}

void ConfigurationCache::LoadFromDisk() {
    try {
        // A missing record, or one that cannot be read, gives an empty list.
        const auto found = LocalSaveLoad::Load(CacheKey, FoundWrapper{std::vector<CacheEntry>()});
        if (!found.items) throw std::runtime_error("the record holds no items");
        cacheEntries = *found.items;
    } catch (const std::exception& failure) {
        engine::LogError("Failed to load configuration cache: {}", failure.what());
        cacheEntries.clear();
    }
}

void ConfigurationCache::SaveToDisk() const {
    try {
        CacheWrapper kept;
        std::ranges::copy_if(cacheEntries, std::back_inserter(kept.items), IsKept);
        LocalSaveLoad::Save(CacheKey, kept);
    } catch (const std::exception& failure) {
        engine::LogError("Failed to save configuration cache: {}", failure.what());
    }
}

}
