#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The player's choices and small caches: whole numbers and texts by key, in one file.
class PreferenceStore {
public:
    using Entry = std::variant<int, std::string>;

    /// Bytes; a real file holds a few thousand.
    static constexpr std::size_t MaxFileSize = 8 << 20;

    /// Reads the file, if there is one. Each entry that is neither a whole number nor a text is dropped with one
    /// warning that names it. A file that holds no JSON object, one larger than `MaxFileSize` or anything but a regular
    /// file is set aside under a name of its own with one error, and the store starts empty; where it cannot be set
    /// aside, nothing is saved over it.
    void Open(std::string filePath);

    std::optional<Entry> Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return entries.contains(key); }
    /// The fallback also stands in for an entry of the other type.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    /// A stored choice of one of `count` options, 0 to count - 1, or nothing if none is stored. Anything else
    /// stored there is dropped with one warning that names it, so that the caller's default takes its place.
    std::optional<int> GetChoice(std::string_view key, int count);
    /// The same for a choice by name, which `isKnown` accepts.
    std::optional<std::string> GetChoice(std::string_view key, const std::function<bool(const std::string&)>& isKnown);

    /// A change that would make the file larger than `MaxFileSize` is refused with one error.
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    bool HasChanges() const { return hasChanges; }
    /// Writes the changes to disk. A failure leaves the old file whole, and is logged unless the last try failed
    /// the same way.
    void Flush();

private:
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Bytes of the file that holds no entry: "{}" and the line's end.
    static constexpr std::size_t EmptyFileSize = 3;

    void Set(std::string_view key, Entry value);
    void Erase(Entries::const_iterator entry);
    void Read();
    void SetAsideDamaged(const std::string& reason);
    template <class T>
    std::optional<T> Choice(std::string_view key, const std::function<bool(const T&)>& isValid);

    std::string path;  ///< Empty where nothing is to be saved.
    Entries entries;
    std::size_t fileSize = EmptyFileSize;  ///< Bytes of the file that `Flush` writes.
    bool hasChanges = false;
    std::string lastFailure;  ///< Of the last save, if it failed.
};

/// The store of the running world.
PreferenceStore& Preferences();

}
