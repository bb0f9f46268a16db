#include "engine/storage/preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

PreferenceStore::Entry ToEntry(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    const bool isInt = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                       value.get<double>() <= std::numeric_limits<int>::max();
    if (!isInt) throw std::runtime_error("an entry is neither a whole number nor a text");
    return value.get<int>();
}

}

void PreferenceStore::Open(std::string filePath) {
    path = std::move(filePath);
    entries.clear();
    hasChanges = false;
    lastFailure.clear();

    RemoveDrafts(path);
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return;
    try {
        Read();
    } catch (const std::exception& error) {
        entries.clear();
        SetAsideDamaged(error.what());
    }
}

void PreferenceStore::Read() {
    const json document = json::parse(ReadRegularFile(path, MaxFileSize));
    if (!document.is_object()) throw std::runtime_error("the file holds no JSON object");
    for (const auto& [key, value] : document.items()) entries[key] = ToEntry(value);
}

void PreferenceStore::SetAsideDamaged(const std::string& reason) const {
    try {
        const fs::path aside = engine::SetAside(path, "damaged");
        LogError("The preferences cannot be read and are set aside as {}: {}", aside.string(), reason);
    } catch (const std::exception& error) {
        LogError("The preferences cannot be read, nor set aside: {}; {}", reason, error.what());
    }
}

std::optional<PreferenceStore::Entry> PreferenceStore::Find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto found = entries.find(key);
    const int* value = found == entries.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
    const auto found = entries.find(key);
    const std::string* value = found == entries.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

std::optional<int> PreferenceStore::GetChoice(std::string_view key, int count) {
    return Choice<int>(key, [count](int value) { return value >= 0 && value < count; });
}

std::optional<std::string> PreferenceStore::GetChoice(std::string_view key,
                                                      const std::function<bool(const std::string&)>& isKnown) {
    return Choice<std::string>(key, isKnown);
}

template <class T>
std::optional<T> PreferenceStore::Choice(std::string_view key, const std::function<bool(const T&)>& isValid) {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second); value && isValid(*value)) return *value;

    const std::string stored =
        std::visit([](const auto& value) { return json(value).dump(-1, ' ', false, json::error_handler_t::replace); },
                   found->second);
    LogWarning("The preference {} holds {}, which is none of the game's choices; the default takes its place.", key,
               stored);
    // Dropped, so that the file says what the game does, and no later read warns again.
    entries.erase(found);
    hasChanges = true;
    return std::nullopt;
}

void PreferenceStore::Set(std::string_view key, Entry value) {
    if (Find(key) == value) return;
    entries.insert_or_assign(std::string(key), std::move(value));
    hasChanges = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (entries.erase(std::string(key)) > 0) hasChanges = true;
}

void PreferenceStore::Flush() {
    if (!hasChanges || path.empty()) return;
    json document = json::object();
    for (const auto& entry : entries) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    try {
        ReplaceFile(path, document.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
        hasChanges = false;
        lastFailure.clear();
    } catch (const std::exception& error) {
        // A full disk fails every try in the same way, and is told once.
        if (error.what() != lastFailure) LogError("The preferences cannot be saved: {}", error.what());
        lastFailure = error.what();
    }
}

}
