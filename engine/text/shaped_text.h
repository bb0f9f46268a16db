#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/font_set.h"
#include "engine/text/markup.h"

namespace engine {

struct TextStyle {
    bool bold = false;
    bool readTags = false;
};

struct ShapedGlyph {
    GlyphId id;
    uint32_t character = 0;  ///< Index of the first character that it stands for.
    float advance = 0;       ///< In em.
    glm::vec2 offset{};      ///< From the pen, in em, y up.
};

/// What lies between two line feeds.
struct Paragraph {
    uint32_t firstCharacter = 0;
    uint32_t endCharacter = 0;
    uint32_t firstGlyph = 0;
    uint32_t endGlyph = 0;
    /// It holds a right-to-left letter. Going by the first letter would turn round every Persian sentence that
    /// opens with a Latin name.
    bool isRightToLeft = false;
};

/// A text as joined glyphs in visual order, before any wrapping. Nothing in it depends on the size, so it is
/// made once for a text and serves every layout.
class ShapedText {
public:
    /// Room for this many characters is kept, so that a counter can gain digits without allocating.
    static constexpr size_t ShortText = 16;

    void Shape(FontSet& fonts, std::string_view utf8, TextStyle style = {});

    const std::vector<Paragraph>& Paragraphs() const { return paragraphs; }

    /// From left to right.
    std::span<const ShapedGlyph> Glyphs(const Paragraph& paragraph) const {
        return std::span(glyphs).subspan(paragraph.firstGlyph, paragraph.endGlyph - paragraph.firstGlyph);
    }

    char32_t CharacterAt(uint32_t index) const { return markup.characters[index]; }
    TagColor ColorAt(uint32_t index) const { return markup.colors[index]; }

    /// The room that the character takes, in em. A ligature's goes to its first character.
    float WidthAt(uint32_t index) const { return widths[index]; }

private:
    void AddParagraph(FontSet& fonts, uint32_t first, uint32_t end, bool bold);
    void ShapeNumber(FontSet& fonts, const Paragraph& paragraph, bool bold);
    void ShapeWords(FontSet& fonts, const Paragraph& paragraph, bool bold);

    Markup markup;
    std::vector<Paragraph> paragraphs;
    std::vector<ShapedGlyph> glyphs;
    std::vector<float> widths;
};

}
