#include "engine/storage/preferences.h"

#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Dumped(const json& value, int indent = -1) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

/// Warnings for the entries of one file that are dropped as it is read; one more line counts the rest.
constexpr std::size_t MostDropsTold = 5;

/// Bytes that the entry adds to the file: its line, `  "key": value`, and what parts it from the next.
std::size_t EntrySize(std::string_view key, const PreferenceStore::Entry& entry) {
    return Dumped(std::string(key)).size() + std::visit([](const auto& value) { return Dumped(value).size(); }, entry) +
           6;
}

/// As a log line shows it: its first 200 bytes or so. It is written without recursion, and only as far as it is
/// shown, however deep or long it is.
std::string Shown(const json& value) {
    constexpr std::size_t ShownBytes = 200;
    std::string text;
    std::vector<std::pair<const json*, json::const_iterator>> open;  // Arrays and objects, and their next member.
    const json* next = &value;
    while (text.size() <= ShownBytes) {
        if (next && next->is_structured()) {
            text += next->is_array() ? '[' : '{';
            open.emplace_back(next, next->cbegin());
        } else if (next) {
            text += Dumped(*next);
        } else if (open.empty()) {
            break;
        } else if (auto& [container, member] = open.back(); member == container->cend()) {
            text += container->is_array() ? ']' : '}';
            open.pop_back();
        } else {
            if (member != container->cbegin()) text += ',';
            if (container->is_object()) text += Dumped(member.key()) + ':';
            next = &*member++;
            continue;
        }
        next = nullptr;
    }
    return Excerpt(text, ShownBytes);
}

std::optional<PreferenceStore::Entry> ToEntry(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    const bool isInt = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                       value.get<double>() <= std::numeric_limits<int>::max();
    if (!isInt) return std::nullopt;
    return value.get<int>();
}

}

void PreferenceStore::Open(std::string filePath) {
    path = std::move(filePath);
    entries.clear();
    fileSize = EmptyFileSize;
    hasChanges = false;
    lastFailure.clear();

    RemoveDrafts(path);
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return;
    try {
        Read();
    } catch (const std::exception& error) {
        entries.clear();
        fileSize = EmptyFileSize;
        SetAsideDamaged(error.what());
    }
}

void PreferenceStore::Read() {
    const std::string text = ReadRegularFile(path, MaxFileSize);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& error) {
        // The parser quotes what it read last, which may be a text of megabytes; the file's name is told whole.
        throw std::runtime_error(Excerpt(error.what()));
    }
    if (!document.is_object()) throw std::runtime_error("the file holds no JSON object");
    std::size_t dropped = 0;
    for (const auto& [key, value] : document.items()) {
        if (auto entry = ToEntry(value)) {
            fileSize += EntrySize(key, *entry);
            entries.emplace(key, std::move(*entry));
            continue;
        }
        if (++dropped <= MostDropsTold) {
            LogWarning("The preference {} holds {}, which is neither a whole number nor a text; it is dropped.",
                       Excerpt(key), Shown(value));
        }
        hasChanges = true;  // So that the file says what the store holds, and no later start warns again.
    }
    if (dropped > MostDropsTold) {
        LogWarning("{} more preferences hold neither a whole number nor a text; they are dropped.",
                   dropped - MostDropsTold);
    }
}

void PreferenceStore::SetAsideDamaged(const std::string& reason) {
    try {
        const fs::path aside = engine::SetAside(path, "damaged");
        LogError("The preferences cannot be read and are set aside as {}: {}", aside.string(), reason);
    } catch (const std::exception& error) {
        LogError("The preferences cannot be read, nor set aside, and nothing is saved over them in this run: {}; {}",
                 reason, error.what());
        path.clear();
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

    const std::string stored = std::visit([](const auto& value) { return Shown(value); }, found->second);
    LogWarning("The preference {} holds {}, which is none of the game's choices; the default takes its place.",
               Excerpt(key), stored);
    // Dropped, so that the file says what the game does, and no later read warns again.
    Erase(found);
    return std::nullopt;
}

void PreferenceStore::Set(std::string_view key, Entry value) {
    const auto found = entries.find(key);
    if (found != entries.end() && found->second == value) return;
    const std::size_t size =
        fileSize + EntrySize(key, value) - (found == entries.end() ? 0 : EntrySize(key, found->second));
    // The next start would refuse the file.
    if (size > MaxFileSize && size > fileSize) {
        LogError("The preference {} is not stored: the file would take {} bytes, more than the {} that are read back.",
                 Excerpt(key), size, MaxFileSize);
        return;
    }
    fileSize = size;
    entries.insert_or_assign(std::string(key), std::move(value));
    hasChanges = true;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = entries.find(key); found != entries.end()) Erase(found);
}

void PreferenceStore::Erase(Entries::const_iterator entry) {
    fileSize -= EntrySize(entry->first, entry->second);
    entries.erase(entry);
    hasChanges = true;
}

void PreferenceStore::Flush() {
    if (!hasChanges || path.empty()) return;
    json document = json::object();
    for (const auto& entry : entries) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    const std::string text = Dumped(document, 2) + '\n';
    try {
        // Written out again, a file may take more room than it did when it was read.
        if (text.size() > MaxFileSize) {
            throw std::length_error(
                fmt::format("{} bytes, more than the {} that are read back", text.size(), MaxFileSize));
        }
        ReplaceFile(path, text);
        hasChanges = false;
        lastFailure.clear();
    } catch (const std::exception& error) {
        // A full disk fails every try in the same way, and is told once.
        if (error.what() != lastFailure) LogError("The preferences cannot be saved: {}", error.what());
        lastFailure = error.what();
    }
}

}
