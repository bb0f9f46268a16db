#pragma once

#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/shaped_text.h"

namespace engine {

/// `Start` is the side where the paragraph's reading begins: right for Persian, left for English.
enum class TextAlignment { Left, Center, Right, Start };

struct PlacedGlyph {
    GlyphId id;
    uint32_t character = 0;
    glm::vec2 position{};  ///< Of its origin on the baseline, in em from the top left of the box, y up.
};

/// A shaped text broken into lines. All lengths are in em.
class TextLayout {
public:
    /// The same for both scripts, so that a change of language moves nothing.
    static constexpr float LineHeight = 1.4f;
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Breaks at spaces, and inside a word only where the word alone is too long.
    void Wrap(const ShapedText& text, float maxWidth);

    /// Places the lines that `Wrap` found in a box of that width.
    void Place(const ShapedText& text, float boxWidth, TextAlignment alignment);

    /// The longest line, and the height of all lines.
    glm::vec2 Size() const { return {width, static_cast<float>(lines.size()) * LineHeight}; }
    size_t LineCount() const { return lines.size(); }
    bool SplitsWord() const { return splitsWord; }

    /// Line by line, from left to right; without spaces.
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }

    /// The x at which the last line's reading ends, after `Place`.
    float EndOfText() const { return endOfText; }

private:
    struct Line {
        uint32_t paragraph = 0;
        uint32_t firstCharacter = 0;
        uint32_t endCharacter = 0;
        float width = 0;
    };

    /// Adds the line that starts at `first`, and gives the start of the next.
    uint32_t AddLine(const ShapedText& text, uint32_t paragraph, uint32_t first, float maxWidth);

    std::vector<Line> lines;
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    float endOfText = 0;
    bool splitsWord = false;
};

}
