/*
 * Splits a marked-up text at its line feeds and shapes each paragraph into glyphs measured in em.
 * `Markup` supplies the characters; plain numbers then take a short path through FreeType alone,
 * and everything else gets a font per character and goes through Raqm, which orders and joins it.
 * Both paths append to the same glyph list, of which each paragraph keeps a range. The widths per
 * character are summed last, from the finished glyphs.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <freetype/ftadvanc.h>
#include <fribidi.h>
#include <raqm.h>

#include "engine/core/utf8.h"

namespace engine {
namespace {

/// Large enough that rounding to 1/64 pixel loses nothing.
constexpr int ShapingPixels = 1000;
// Raqm's advances come in 1/64 pixel at the shaping size, so 32000 units are 0.5 em.
constexpr float EmPerUnit = 1.0f / (ShapingPixels * 64);

// Arabic letters have a bidi type of their own, apart from Hebrew and other right-to-left scripts.
// Digits have neither type, so they do not turn a paragraph round.
bool IsRightToLeftLetter(uint32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_AL || type == FRIBIDI_TYPE_RTL;
}

bool IsPartOfNumber(uint32_t character) {
    return (character >= U'0' && character <= U'9') || character == U'.' || character == U'-';
}

/// Joiners, direction controls and marks, which must stay in their neighbour's font or the run would break there.
bool ClingsToNeighbour(uint32_t character) {
    // The two direction marks are tested by value because their bidi types are those of ordinary
    // strong letters, which the type checks below do not cover.
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    const bool isDirectionMark = character == U'\u200E' || character == U'\u200F';
    return isDirectionMark || FRIBIDI_IS_EXPLICIT_OR_BN_OR_NSM(type) || FRIBIDI_IS_ISOLATE(type);
}

// Hands over each stretch of equal faces as one range, since Raqm shapes across characters only
// within one font. Faces A A B give the ranges (0, 2) and (2, 1), as start and length.
void AssignFaces(raqm_t* shaper, FontSet& fonts, std::span<const Face> faces) {
    for (size_t start = 0, end = 0; start < faces.size(); start = end) {
        while (end < faces.size() && faces[end] == faces[start]) ++end;
        raqm_set_freetype_face_range(shaper, fonts.Sized(faces[start], ShapingPixels), start, end - start);
    }
}

/// No font has it. It goes to the replacement mark's font, and only its glyph becomes that mark: the character
/// itself must stay for the bidi levels and the bracket pairs.
bool IsMissing(FontSet& fonts, uint32_t character, bool bold) {
    return !ClingsToNeighbour(character) && fonts.Find(character, bold).index == 0;
}

/// Gives each character a font that has it.
std::vector<Face> ChooseFaces(FontSet& fonts, std::span<const uint32_t> characters, bool bold) {
    std::vector<Face> faces;
    faces.reserve(characters.size());
    for (const uint32_t character : characters) {
        // A space follows the word before it, so that it does not split a run. The first character
        // has no neighbour to follow and always looks for a font itself.
        if (!faces.empty() && (ClingsToNeighbour(character) || character == U' ')) {
            faces.push_back(faces.back());
        } else {
            faces.push_back(fonts.Find(IsMissing(fonts, character, bold) ? ReplacementMark : character, bold).face);
        }
    }
    return faces;
}

/// In em.
float AdvanceOf(FontSet& fonts, GlyphId id) {
    FT_Face face = fonts.Open(id.face);
    FT_Fixed advance = 0;
    // Unscaled advances are in the font's design units and do not depend on the size the face was
    // last set to: 1024 of 2048 units are 0.5 em.
    FT_Get_Advance(face, id.index, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

}

void ShapedText::Shape(FontSet& fonts, std::string_view utf8, TextStyle style) {
    markup.characters.reserve(ShortText);
    markup.colors.reserve(ShortText);
    glyphs.reserve(ShortText);
    widths.reserve(ShortText);

    markup.Parse(utf8, style.readTags);
    paragraphs.clear();
    glyphs.clear();
    const auto count = static_cast<uint32_t>(markup.characters.size());
    // `++end` steps over the line feed: "ab\ncd" gives the paragraphs [0, 2) and [3, 5). Two line
    // feeds in a row give an empty paragraph between them; one at the very end adds none after it.
    for (uint32_t first = 0, end = 0; first < count; first = ++end) {
        while (end < count && markup.characters[end] != U'\n') ++end;
        AddParagraph(fonts, first, end, style.bold);
    }

    widths.assign(count, 0);
    // Several glyphs may belong to one character, so their advances add up. Line feeds and the
    // later characters of a ligature have no glyph of their own and stay at 0.
    for (const ShapedGlyph& glyph : glyphs) widths[glyph.character] += glyph.advance;
}

void ShapedText::AddParagraph(FontSet& fonts, uint32_t first, uint32_t end, bool bold) {
    const auto characters = std::span(markup.characters).subspan(first, end - first);
    Paragraph paragraph{.firstCharacter = first,
                        .endCharacter = end,
                        .firstGlyph = static_cast<uint32_t>(glyphs.size()),
                        .isRightToLeft = std::ranges::any_of(characters, IsRightToLeftLetter)};
    // Also true of an empty paragraph, which thus adds no glyphs and never reaches Raqm.
    if (std::ranges::all_of(characters, IsPartOfNumber)) {
        ShapeNumber(fonts, paragraph, bold);
    } else {
        ShapeWords(fonts, paragraph, bold);
    }
    paragraph.endGlyph = static_cast<uint32_t>(glyphs.size());
    paragraphs.push_back(paragraph);
}

// Gauges change every frame. Digits neither join nor kern, so they can do without Raqm, which allocates.
void ShapedText::ShapeNumber(FontSet& fonts, const Paragraph& paragraph, bool bold) {
    for (uint32_t i = paragraph.firstCharacter; i < paragraph.endCharacter; ++i) {
        const GlyphId id = fonts.Find(markup.characters[i], bold);
        glyphs.push_back({.id = id, .character = i, .advance = AdvanceOf(fonts, id)});
    }
}

void ShapedText::ShapeWords(FontSet& fonts, const Paragraph& paragraph, bool bold) {
    const auto characters = std::span(markup.characters)
                                .subspan(paragraph.firstCharacter, paragraph.endCharacter - paragraph.firstCharacter);
    const std::vector<Face> faces = ChooseFaces(fonts, characters, bold);

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    // The text goes in first, since the language and the faces are set on ranges of it. As it is
    // UTF-32, the clusters that come back are indices into `characters` and `faces`.
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(), paragraph.isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_language(shaper.get(), paragraph.isRightToLeft ? "fa" : "en", 0, characters.size());
    AssignFaces(shaper.get(), fonts, faces);
    // Hinting would fit the advances to the pixels of the shaping size, and they could not be
    // scaled to other sizes.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    if (!raqm_layout(shaper.get())) throw std::runtime_error("A text cannot be shaped");

    size_t count = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
    for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
        ShapedGlyph& added =
            glyphs.emplace_back(ShapedGlyph{.id = {faces[glyph.cluster], static_cast<uint16_t>(glyph.index)},
                                            .character = paragraph.firstCharacter + glyph.cluster,
                                            .advance = static_cast<float>(glyph.x_advance) * EmPerUnit,
                                            .offset = glm::vec2(glyph.x_offset, glyph.y_offset) * EmPerUnit});
        // Glyph 0 alone does not prove that every font lacks the character: a joiner or mark may
        // have got it from its neighbour's font, and must not turn into a visible replacement
        // mark. The advance is measured anew because the shaped one belongs to glyph 0.
        if (added.id.index == 0 && IsMissing(fonts, characters[glyph.cluster], bold)) {
            added.id = fonts.Find(ReplacementMark, bold);
            added.advance = AdvanceOf(fonts, added.id);
        }
    }
}

}
