#include "remote/configuration/configuration_cache.h"

#include <algorithm>
#include <ctime>

#include "remote/records/local_save_load.h"

namespace Tolmark::Tools {

void CacheEntry::Describe(engine::TypeBuilder<CacheEntry>& type) {
    type.Field("key", &CacheEntry::key).Field("value", &CacheEntry::value).Field("timestamp", &CacheEntry::timestamp);
}

void CacheWrapper::Describe(engine::TypeBuilder<CacheWrapper>& type) {
    type.Field("items", &CacheWrapper::items);
}

void ConfigurationCache::SetValue(const std::string& key, std::string value) {
    if (key.empty()) return;
    const auto found = std::ranges::find(cacheEntries, key, &CacheEntry::key);
    CacheEntry& entry = found == cacheEntries.end() ? cacheEntries.emplace_back() : *found;
    entry = {key, std::move(value), std::time(nullptr)};
    SaveToDisk();
}

std::string ConfigurationCache::GetValue(const std::string& key, std::string defaultValue) const {
    const auto found = std::ranges::find(cacheEntries, key, &CacheEntry::key);
    return key.empty() || found == cacheEntries.end() ? defaultValue : found->value.value_or(defaultValue);
}

void ConfigurationCache::LoadFromDisk() {
    try {
        cacheEntries = LocalSaveLoad::Load<CacheWrapper>(CacheKey).items;
    } catch (const std::exception& failure) {
        engine::LogError("Failed to load configuration cache: {}", failure.what());
        cacheEntries.clear();
    }
}

void ConfigurationCache::SaveToDisk() const {
    try {
        LocalSaveLoad::Save(CacheKey, CacheWrapper{cacheEntries});
    } catch (const std::exception& failure) {
        engine::LogError("Failed to save configuration cache: {}", failure.what());
    }
}

}
