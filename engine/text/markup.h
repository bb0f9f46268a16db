#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A colour from a tag, as 0xRRGGBBAA; empty where the text's own colour holds.
using TagColor = std::optional<uint32_t>;

/// The characters of a text, each with its colour.
class Markup {
public:
    /// With `readTags`, `<color=NAME>`, `<color=#RRGGBB[AA]>`, `</color>` and `<br>` are obeyed; anything else
    /// stays as it is written. Control characters other than the line feed are dropped, a tab becomes a space.
    void Parse(std::string_view utf8, bool readTags);

    std::vector<uint32_t> characters;
    std::vector<TagColor> colors;

private:
    bool TakeTag(std::string_view& utf8);
    void Append(char32_t character);

    std::vector<uint32_t> openColors;
};

}
