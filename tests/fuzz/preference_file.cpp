// The input is the preference file as the game finds it.

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {
namespace {

using nlohmann::json;

void RequireEntries(const json& entries, const engine::PreferenceStore& store) {
    for (const auto& [key, value] : entries.items()) {
        // The fallbacks could equal a real entry, such as -1, so HasKey is checked as well.
        // Comparing the dumps also tells 7 from 7.0, which compare equal as JSON values.
        const json stored = value.is_string() ? json(store.GetString(key, "?")) : json(store.GetInt(key, -1));
        Require(store.HasKey(key) && stored.dump() == value.dump(), "every entry is read as it stands in the file");
    }
}

/// Those that the store can hold: whole numbers of an int, and texts.
json Holdable(const json& document) {
    // A default json is null, which would not equal the empty object that a store without entries
    // saves.
    json entries = json::object();
    for (const auto& [key, value] : document.items()) {
        // The range is tested as a double, which holds every int exactly, while a huge unsigned
        // number could wrap around in a signed type.
        const bool isInt = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                           value.get<double>() <= std::numeric_limits<int>::max();
        if (value.is_string() || isInt) entries[key] = value;
    }
    return entries;
}

}

void Check(std::string_view input) {
    Run run;
    const std::string path = run.Home() / "found.json";
    engine::ReplaceFile(path, input);

    engine::PreferenceStore store;
    store.Open(path);
    json entries = json::object();
    if (const int errors = run.TakeErrorCount(); errors == 0) {
        // A parse that throws here is a finding: the store accepted a file that is not JSON.
        entries = Holdable(json::parse(input));
    } else {
        Require(errors == 1 && engine::ReadFile(path + ".damaged") == input, "a damaged file is set aside whole");
        const json document = json::parse(input, nullptr, false);
        Require(document.is_discarded() || !document.is_object() || input.size() > engine::PreferenceStore::MaxFileSize,
                "only a file that holds no JSON object is set aside");
    }
    RequireEntries(entries, store);

    store.SetInt("Added", 7);
    // The assignment replaces an entry of that name from the input, just as SetInt does.
    entries["Added"] = 7;
    store.Flush();
    // Opening again makes the store read the file, so the last checks do not merely see what was
    // in memory.
    store.Open(path);
    Require(run.TakeErrorCount() == 0, "the store can save, and read what it saved");
    Require(json::parse(engine::ReadFile(path)) == entries, "saving loses nothing and adds nothing");
    RequireEntries(entries, store);
}

}
