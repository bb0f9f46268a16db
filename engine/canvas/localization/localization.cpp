/*
 * Loads the string tables from JSON on demand and looks texts up in them. `Find` tries the current
 * language and then Persian, and each lookup goes through `TableOf`, which reads a language's
 * files the first time it is asked for.
 */
#include "engine/canvas/localization/localization.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/assets/value_json.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

void ReadTable(const std::string& name, Localization::Table& table) {
    const JsonPlace place(name);
    const Json json = ParseJson(ReadFile(Assets().FindFile(name)), place);
    if (!json.is_object()) place.Fail("an object is expected");
    for (const auto& [key, text] : json.items()) {
        if (!text.is_string()) place.Member(key).Fail("a text is expected");
        // The key "//" can hold a remark: it must be a text as well, but is not stored. For a
        // repeated key the text that was read first stays.
        if (key != "//" && !table.emplace(key, text).second) LogError("{}: \"{}\" is in another table too.", name, key);
    }
}

}

void LocalizedString::Describe(TypeBuilder<LocalizedString>& type) {
    type.Field("key", &LocalizedString::key);
}

void Localization::SetLanguage(Language value) {
    // The new language is in place before the signal goes out, so listeners that look up a text
    // get the new one. Setting the same language raises nothing.
    if (std::exchange(language, value) != value) languageChanged.Raise();
}

const std::string& Localization::Find(const std::string& key) {
    for (const Language candidate : {language, Language::Persian}) {
        const Table& table = TableOf(candidate);
        if (const auto found = table.find(key); found != table.end()) return found->second;
    }
    LogError("There is no localized string \"{}\".", key);
    // Storing the key as its own text means that the error is logged once per key, and gives the
    // returned reference something lasting to point to. The loop has already loaded the Persian
    // table, so the index does not create an empty one that would pass for loaded.
    return tables[Language::Persian][key] = key;
}

const Localization::Table& Localization::TableOf(Language tableLanguage) {
    // The entry is made before any file is read, so a language is read once even if its files
    // fail. Map entries stay in place when others are added, which keeps returned references
    // valid.
    const auto [entry, isNew] = tables.try_emplace(tableLanguage);
    Table& table = entry->second;
    if (isNew) {
        for (const std::string& name :
             Assets().ListFiles(tableLanguage == Language::Persian ? "strings/fa" : "strings/en")) {
            if (name.ends_with(".json")) Guarded(nullptr, [&] { ReadTable(name, table); });
        }
    }
    return table;
}

}
