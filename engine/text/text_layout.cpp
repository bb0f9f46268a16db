#include "engine/text/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

/// Below the top of a line. It puts the middle of both scripts' letters at the middle of the line.
constexpr float Baseline = 1.0f;

/// A box that was sized to a text must hold it despite rounding.
constexpr float WrapSlack = 1e-3f;

float ShareOnLeft(TextAlignment alignment, bool isRightToLeft) {
    switch (alignment) {
        case TextAlignment::Left: return 0;
        case TextAlignment::Center: return 0.5f;
        case TextAlignment::Right: return 1;
        case TextAlignment::Start: break;
    }
    return isRightToLeft ? 1 : 0;
}

}

void TextLayout::Wrap(const ShapedText& text, float maxWidth) {
    lines.clear();
    width = 0;
    splitsWord = false;
    for (uint32_t index = 0; index < text.Paragraphs().size(); ++index) {
        const Paragraph& paragraph = text.Paragraphs()[index];
        uint32_t next = paragraph.firstCharacter;
        do {
            next = AddLine(text, index, next, maxWidth + WrapSlack);
            width = std::max(width, lines.back().width);
        } while (next < paragraph.endCharacter);
    }
}

uint32_t TextLayout::AddLine(const ShapedText& text, uint32_t paragraph, uint32_t first, float maxWidth) {
    const uint32_t end = text.Paragraphs()[paragraph].endCharacter;
    Line line{paragraph, first, first};
    Line toLastWord = line;
    uint32_t wordStart = first;
    for (uint32_t& i = line.endCharacter; i < end; line.width += text.WidthAt(i++)) {
        if (text.CharacterAt(i) == U' ') {
            if (i != wordStart) toLastWord = line;
            wordStart = i + 1;
        } else if (i > first && text.WidthAt(i) > 0 && line.width + text.WidthAt(i) > maxWidth) {
            if (toLastWord.endCharacter > first) {
                lines.push_back(toLastWord);
                return wordStart;
            }
            splitsWord = true;
            break;
        }
    }
    lines.push_back(line);
    return line.endCharacter;
}

// Which of two characters stands further left does not depend on where the lines break. So a line's visual order
// is the paragraph's, with the other lines' glyphs left out.
void TextLayout::Place(const ShapedText& text, float boxWidth, TextAlignment alignment) {
    glyphs.clear();
    glyphs.reserve(ShapedText::ShortText);
    endOfText = boxWidth * ShareOnLeft(alignment, false);
    float baseline = -Baseline;
    for (const Line& line : lines) {
        const Paragraph& paragraph = text.Paragraphs()[line.paragraph];
        const float left = (boxWidth - line.width) * ShareOnLeft(alignment, paragraph.isRightToLeft);
        glm::vec2 pen(left, baseline);
        for (const ShapedGlyph& glyph : text.Glyphs(paragraph)) {
            if (glyph.character < line.firstCharacter || glyph.character >= line.endCharacter) continue;
            if (text.CharacterAt(glyph.character) != U' ')
                glyphs.push_back({glyph.id, glyph.character, pen + glyph.offset});
            pen.x += glyph.advance;
        }
        endOfText = paragraph.isRightToLeft ? left : pen.x;
        baseline -= LineHeight;
    }
}

}
