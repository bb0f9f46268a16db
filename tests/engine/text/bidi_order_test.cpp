// Unicode's own test of the bidirectional algorithm, run through our shaping with the shipped fonts: each line of
// it gives a text, a paragraph direction, and the order in which its characters must stand from the left.

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {

struct Case {
    int line = 0;
    std::u32string text;
    int paragraphLevel = 0;
    std::vector<bool> isRemoved;  ///< By rule X9, as embedding controls are: such a character has no place.
    std::vector<uint32_t> order;  ///< From the left, without the removed characters.
};

/// Empty parts are kept, unless the separator is a space.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (separator != ' ' || !part.empty()) parts.push_back(part);
        if (end == text.npos) break;
    }
    return parts;
}

uint32_t Number(std::string_view digits, int base = 10) {
    uint32_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    return number;
}

std::vector<Case> ReadCases() {
    std::ifstream file(ProgramFolder() / "unicode/BidiCharacterTest.txt");
    std::vector<Case> cases;
    std::string row;
    for (int line = 1; std::getline(file, row); ++line) {
        const std::vector<std::string_view> fields = Split(row, ';');
        if (row.starts_with('#') || fields.size() != 5) continue;
        Case c{.line = line, .paragraphLevel = static_cast<int>(Number(fields[2]))};
        for (const std::string_view code : Split(fields[0], ' ')) c.text += static_cast<char32_t>(Number(code, 16));
        for (const std::string_view level : Split(fields[3], ' ')) c.isRemoved.push_back(level == "x");
        for (const std::string_view index : Split(fields[4], ' ')) c.order.push_back(Number(index));
        cases.push_back(std::move(c));
    }
    return cases;
}

std::string ToUtf8(std::u32string_view text) {
    std::string utf8;
    for (const char32_t code : text) {
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
            continue;
        }
        const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        utf8 += static_cast<char>(((0xFF00u >> length) & 0xFF) | (code >> (6 * (length - 1))));
        for (int i = length - 2; i >= 0; --i) utf8 += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
    return utf8;
}

/// The strong right-to-left letters, by the classes in Unicode's own table.
std::vector<bool> ReadRightToLeftLetters() {
    std::ifstream file(ProgramFolder() / "unicode/UnicodeData.txt");
    std::vector<bool> isRightToLeft(0x110000);
    for (std::string row; std::getline(file, row);) {
        const std::vector<std::string_view> fields = Split(row, ';');
        isRightToLeft.at(Number(fields.at(0), 16)) = fields.at(4) == "R" || fields.at(4) == "AL";
    }
    return isRightToLeft;
}

/// The layer sets a paragraph right to left when it holds a right-to-left letter, so a right-to-left mark in front
/// asks for that direction. A left-to-right paragraph cannot hold such a letter, and control characters are dropped
/// before the text is shaped.
bool CanBeAsked(const Case& c, const std::vector<bool>& isRightToLeft) {
    for (const char32_t code : c.text) {
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
        if (c.paragraphLevel == 0 && isRightToLeft.at(code)) return false;
    }
    return true;
}

/// The characters in the order of their glyphs from the left. A cluster of glyphs, which a ligature or a mark makes,
/// stands for the run of characters up to the next cluster, so both orders are compared by cluster.
class VisualOrder {
public:
    VisualOrder(const ShapedText& shaped, uint32_t skipped) : skipped(skipped) {
        const Paragraph& paragraph = shaped.Paragraphs().front();
        for (const ShapedGlyph& glyph : shaped.Glyphs(paragraph)) glyphs.push_back(glyph.character);
        starts.assign(paragraph.endCharacter + 1, false);
        for (const uint32_t character : glyphs) starts[character] = true;
        starts.back() = true;
    }

    std::vector<uint32_t> Shaped(const std::vector<bool>& isRemoved) const {
        std::vector<uint32_t> clusters;
        for (const uint32_t character : glyphs) {
            if (character < skipped || IsRemovedWhole(character, isRemoved)) continue;
            Add(clusters, character);
        }
        return clusters;
    }

    std::vector<uint32_t> Expected(const std::vector<uint32_t>& order) const {
        std::vector<uint32_t> clusters;
        for (const uint32_t index : order) {
            uint32_t character = index + skipped;
            while (character > 0 && !starts[character]) --character;
            Add(clusters, character);
        }
        return clusters;
    }

private:
    static void Add(std::vector<uint32_t>& clusters, uint32_t start) {
        if (clusters.empty() || clusters.back() != start) clusters.push_back(start);
    }

    bool IsRemovedWhole(uint32_t start, const std::vector<bool>& isRemoved) const {
        for (uint32_t character = start; character == start || !starts[character]; ++character) {
            if (!isRemoved[character - skipped]) return false;
        }
        return true;
    }

    uint32_t skipped;
    std::vector<uint32_t> glyphs;
    std::vector<bool> starts;
};

TEST(BidiOrder, UnicodeTestLinesStandInTheirOrder) {
    const std::vector<Case> cases = ReadCases();
    const std::vector<bool> isRightToLeft = ReadRightToLeftLetters();
    ASSERT_GT(cases.size(), 90000u);

    FontSet fonts([](const char* fileName) { return ProgramFolder() / "art/fonts" / fileName; });
    ShapedText shaped;
    int asked = 0;
    std::vector<int> wrong;
    for (const Case& c : cases) {
        if (!CanBeAsked(c, isRightToLeft)) continue;
        ++asked;
        const std::u32string text = (c.paragraphLevel == 1 ? U"\u200F" : U"") + c.text;
        shaped.Shape(fonts, ToUtf8(text));
        const VisualOrder order(shaped, static_cast<uint32_t>(text.size() - c.text.size()));
        if (order.Shaped(c.isRemoved) != order.Expected(c.order)) wrong.push_back(c.line);
    }
    // The others hold a right-to-left letter in a left-to-right paragraph, which the layer would turn round, or a
    // tab, which it makes a space. Unicode 15 has 54539 lines that can be asked; later versions add lines.
    EXPECT_GT(asked, 50000);
    EXPECT_EQ(wrong.size(), 0u);
    for (size_t i = 0; i < std::min<size_t>(wrong.size(), 20); ++i) ADD_FAILURE() << "wrong order on line " << wrong[i];
}

}
}
