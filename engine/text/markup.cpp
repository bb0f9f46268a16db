/*
 * Turns UTF-8 into two parallel lists, the characters and their colours. `Parse` tries each `<` as
 * a tag and otherwise takes one code point; open colours form a stack whose top goes to every
 * character appended.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <utility>

#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr std::string_view ColorTag = "<color=";
// Limits the search for `>`, so a text full of lone `<` is not scanned to its end for each of
// them.
constexpr size_t LongestTag = std::string_view("<color=#RRGGBBAA>").size();

constexpr std::pair<std::string_view, uint32_t> NamedColors[] = {
    {"black", 0x000000FF},  {"blue", 0x0000FFFF}, {"green", 0x00FF00FF}, {"grey", 0x808080FF},
    {"orange", 0xFFA500FF}, {"red", 0xFF0000FF},  {"white", 0xFFFFFFFF}, {"yellow", 0xFFFF00FF},
};

TagColor ParseColor(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (text == name) return color;
    }
    // Seven characters are `#RRGGBB`, which gets full opacity: `#FF8000` becomes 0xFF8000FF. Nine
    // carry their own alpha.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t color = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, color, 16).ptr != end) return {};
    return text.size() == 7 ? color << 8 | 0xFF : color;
}

}

void Markup::Parse(std::string_view utf8, bool readTags) {
    characters.clear();
    colors.clear();
    openColors.clear();
    while (!utf8.empty()) {
        if (readTags && utf8.front() == '<' && TakeTag(utf8)) continue;
        const char32_t character = TakeCodePoint(utf8);
        const bool isControl = character < U' ' || (character >= 0x7F && character < 0xA0);
        if (character == U'\t') {
            Append(U' ');
        } else if (character == U'\n' || !isControl) {
            Append(character);
        }
    }
}

// Removes the tag from the front of `utf8` if it is obeyed. On false nothing has changed, and
// `Parse` takes the `<` as an ordinary character.
bool Markup::TakeTag(std::string_view& utf8) {
    const size_t end = utf8.substr(0, LongestTag).find('>');
    if (end == std::string_view::npos) return false;

    const std::string_view tag = utf8.substr(0, end);
    if (tag == "<br") {
        Append(U'\n');
    } else if (tag == "</color") {
        // A closing tag without an open colour still vanishes from the text.
        if (!openColors.empty()) openColors.pop_back();
    } else if (const TagColor color =
                   tag.starts_with(ColorTag) ? ParseColor(tag.substr(ColorTag.size())) : TagColor()) {
        openColors.push_back(*color);
    } else {
        return false;
    }
    utf8.remove_prefix(end + 1);
    return true;
}

void Markup::Append(char32_t character) {
    characters.push_back(character);
    colors.push_back(openColors.empty() ? TagColor() : openColors.back());
}

}
