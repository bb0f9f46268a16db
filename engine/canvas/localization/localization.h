#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"

namespace engine {

/// Names a text in the string tables. Data writes it as `["menu.play"]`.
struct LocalizedString {
    static void Describe(TypeBuilder<LocalizedString>& type);

    bool IsEmpty() const { return key.empty(); }
    bool operator==(const LocalizedString&) const = default;

    std::string key;
};

enum class Language { Persian, English };

/// The language of the run and its string tables: every file in strings/fa/ or strings/en/, each a JSON object from
/// key to text.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    Language GetLanguage() const { return language; }
    void SetLanguage(Language value);
    bool IsRightToLeft() const { return language == Language::Persian; }

    /// The Persian text stands in for a missing English one. An unknown key is an error, and stands for itself.
    const std::string& Find(const std::string& key);

    /// Read at first use. A broken file or a key in two files is an error, and is passed over.
    const Table& TableOf(Language tableLanguage);

    Signal<> languageChanged;

private:
    Language language = Language::Persian;
    std::map<Language, Table> tables;
};

}
