// The first byte chooses the style, the alignment and the width of the box. The rest is the text.

#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_atlas.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {
namespace {

using namespace engine;

// Compares the glyphs before and after layout by the character they came from. Both lists are
// sorted, so order does not matter but the number of repeats does. A character with two glyphs
// must appear twice in each.
void RequireEachGlyphOnce(const ShapedText& text, const TextLayout& layout) {
    std::vector<uint32_t> shaped;
    for (const Paragraph& paragraph : text.Paragraphs()) {
        for (const ShapedGlyph& glyph : text.Glyphs(paragraph)) {
            // Spaces are left out here, so the shaped list matches only if the layout places no
            // glyph for them.
            if (text.CharacterAt(glyph.character) != U' ') shaped.push_back(glyph.character);
        }
    }
    std::vector<uint32_t> placed;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        Require(std::isfinite(glyph.position.x) && std::isfinite(glyph.position.y), "every glyph has a finite place");
        placed.push_back(glyph.character);
    }
    std::ranges::sort(shaped);
    std::ranges::sort(placed);
    Require(placed == shaped, "wrapping neither loses nor repeats a glyph");
}

/// Spaces at the end of a paragraph may hang over the edge, and so may a character that is wider than the box.
bool MayOverflow(const ShapedText& text, float width) {
    return std::ranges::any_of(text.Paragraphs(), [&](const Paragraph& paragraph) {
        for (uint32_t i = paragraph.firstCharacter; i < paragraph.endCharacter; ++i) {
            // Even alone on a line, such a character cannot fit.
            if (text.WidthAt(i) > width) return true;
            // A following character without width, such as a combining mark, counts like the end
            // of the paragraph.
            if (text.CharacterAt(i) == U' ' && (i + 1 == paragraph.endCharacter || text.WidthAt(i + 1) <= 0))
                return true;
        }
        return false;
    });
}

void RequirePicturesInAtlas(GlyphAtlas& atlas, const TextLayout& layout) {
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const AtlasGlyph glyph = atlas.Find(placed.id, 24, 0);
        const glm::ivec2 end = glyph.corner + glyph.size;
        // The end corner is exclusive, so it may equal the side of the atlas.
        Require(std::min(glyph.corner.x, glyph.corner.y) >= 0 && std::max(end.x, end.y) <= atlas.Side(),
                "every picture lies inside the atlas");
    }
}

}

void Check(std::string_view input) {
    // There is no first byte to choose with, and front must not be called on an empty view.
    if (input.empty()) return;
    // A plain char may be negative, and shifting it would then give a negative width. As an
    // example, 0xB6 is not bold, reads tags, takes alignment 1 and a width of 11 * 2 = 22. Widths
    // run from 0 to 30, so narrow boxes are common.
    const auto choice = static_cast<uint8_t>(input.front());
    const TextStyle style{.bold = (choice & 1) != 0, .readTags = (choice & 2) != 0};
    const auto alignment = static_cast<TextAlignment>(choice >> 2 & 3);
    const auto width = static_cast<float>(choice >> 4) * 2;

    // Both are built once and kept, as loading fonts for every input would be slow. The atlas
    // therefore carries glyphs over from earlier inputs, and the fonts must be declared before it.
    static FontSet fonts([](const char* fileName) { return ProgramFolder() / "art/fonts" / fileName; });
    static GlyphAtlas atlas(fonts);
    ShapedText text;
    text.Shape(fonts, input.substr(1), style);

    TextLayout layout;
    // Wrap decides the lines that Place then positions, so both need the same width.
    layout.Wrap(text, width);
    layout.Place(text, width, alignment);
    RequireEachGlyphOnce(text, layout);
    RequirePicturesInAtlas(atlas, layout);
    // The margin absorbs rounding in the sum of the widths. Beyond it, a line may be too long only
    // if a word was split or the text has something that may hang over.
    Require(layout.Size().x <= width + 0.01f || layout.SplitsWord() || MayOverflow(text, width),
            "the lines fit the box");

    // The first pass measures the natural width and the second wraps to exactly that. With no
    // margin to spare, a width summed differently in the two passes would push a last word onto a
    // new line.
    layout.Wrap(text, TextLayout::Unlimited);
    layout.Wrap(text, layout.Size().x);
    Require(layout.LineCount() == text.Paragraphs().size(), "a box that was sized to the text holds it unbroken");
}

}
