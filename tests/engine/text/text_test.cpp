/*
 * Checks shaping, wrapping, placing and drawing of mixed Persian and Latin text with the shipped
 * fonts. Most tests go through one fixture, which shapes a string, wraps it to a width and places
 * it, then reads the placed glyphs back as lines of characters or as glyph ids. Character indices
 * refer to the shaped text, so the helpers ask the latest `text` and `layout` together. The last
 * test leaves layout aside and fills a small glyph atlas until it has to start afresh.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "engine/storage/files.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

class TextTest : public testing::Test {
protected:
    // Runs the three steps in the order they depend on each other. Each call replaces the previous
    // result, so whatever a test wants to compare must be copied out first.
    void Lay(std::string_view utf8, float width = 100, TextAlignment alignment = TextAlignment::Left,
             TextStyle style = {}) {
        text.Shape(fonts, utf8, style);
        layout.Wrap(text, width);
        layout.Place(text, width, alignment);
    }

    /// The characters of each line as the eye meets them from the left, without spaces.
    std::vector<std::u32string> Lines() const {
        std::vector<std::u32string> lines(layout.LineCount());
        // No character has this index, so the first glyph is never taken for a repeat.
        uint32_t last = ~0u;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            // Neighbouring glyphs of one character, such as a letter and its separate dots, add
            // that character once.
            if (std::exchange(last, glyph.character) == glyph.character) continue;
            // Positions go down as y falls. The 0.3 lets a glyph sit a little below a multiple of
            // the line height and still count to the line above, and the maximum keeps the first
            // line at 0.
            const float depth = std::max(0.0f, -glyph.position.y - 0.3f);
            lines.at(size_t(depth / TextLayout::LineHeight)) += text.CharacterAt(glyph.character);
        }
        return lines;
    }

    std::vector<GlyphId> GlyphsOf(uint32_t character) const {
        std::vector<GlyphId> ids;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            if (glyph.character == character) ids.push_back(glyph.id);
        }
        return ids;
    }

    static std::u32string Backwards(std::u32string word) { return {word.rbegin(), word.rend()}; }

    FontSet fonts{[](const char* fileName) { return ProgramFolder() / "art/fonts" / fileName; }};
    ShapedText text;
    TextLayout layout;
};

TEST_F(TextTest, LettersJoinExceptAcrossTheNonJoiner) {
    Lay("می");
    // Character 1 ends this word and so has its final form. In the longer word it joins the letter
    // after it and must look different; the non-joiner, character 2, brings the final form back
    // and takes no width itself.
    const auto finalYeh = GlyphsOf(1);
    Lay("میروم");
    EXPECT_NE(GlyphsOf(1), finalYeh);

    Lay("می\u200Cروم");
    EXPECT_EQ(GlyphsOf(1), finalYeh);
    EXPECT_EQ(text.WidthAt(2), 0);
}

TEST_F(TextTest, MixedLineKeepsItsOrderAlsoWhenWrapped) {
    const std::string mixed = "سرعت 120 (Turbo Max) شد";
    Lay(mixed);
    // `Lines` reports characters as they are stored, not as they are drawn, so the bracket on the
    // left is still `)` here.
    EXPECT_EQ(Lines(), (std::vector{Backwards(U"شد") + U")TurboMax(120" + Backwards(U"سرعت")}));
    // The closing bracket, which stands on the left, is drawn mirrored.
    EXPECT_EQ(GlyphsOf(19), std::vector{fonts.Find(U'(', false)});

    // The width of this first part, with 0.3 to spare, makes the full text break after `Turbo`.
    // Each line is then ordered by itself, so `Max` starts the second line from the right.
    Lay("سرعت 120 (Turbo");
    Lay(mixed, layout.Size().x + 0.3f);
    EXPECT_EQ(Lines(), (std::vector{U"Turbo(120" + Backwards(U"سرعت"), Backwards(U"شد") + U")Max"}));
}

TEST_F(TextTest, PersianSentenceMayOpenWithALatinName) {
    Lay("Zib آمد!");
    // The Persian word makes the whole paragraph run right to left although a Latin letter comes
    // first; otherwise `Zib` would stand on the left and the mark on the right.
    EXPECT_EQ(Lines(), std::vector{U"!" + Backwards(U"آمد") + U"Zib"});
}

TEST_F(TextTest, WrapsAtSpacesAndSplitsOnlyWordsThatAreTooLong) {
    Lay("one two");
    const float exact = layout.Size().x;
    // The width fits `one two` exactly, so the three spaces after it must neither force an earlier
    // break nor widen the layout. The two line breaks leave an empty line between them.
    Lay("one two   six\n\nend", exact);
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"onetwo", U"six", U"", U"end"}));
    EXPECT_FLOAT_EQ(layout.Size().x, exact);
    EXPECT_FALSE(layout.SplitsWord());

    // Even at no width a line takes one character, so wrapping ends, here after three lines.
    Lay("abc", 0);
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"a", U"b", U"c"}));
    EXPECT_TRUE(layout.SplitsWord());
}

TEST_F(TextTest, AlignsEachParagraph) {
    const struct {
        const char* text;
        TextAlignment alignment;
        // The part of the free width that lies left of the text: with 10 to fill and a text 4
        // wide, 0.5 puts the first glyph at 3. `Start` gives 0 for Latin and 1 for Persian.
        float shareOnLeft;
    } cases[] = {{"abc", TextAlignment::Center, 0.5f},
                 {"abc", TextAlignment::Right, 1},
                 {"abc", TextAlignment::Start, 0},
                 {"دور", TextAlignment::Start, 1},
                 {"دور", TextAlignment::Left, 0}};
    for (const auto& c : cases) {
        Lay(c.text, 10, c.alignment);
        EXPECT_NEAR(layout.Glyphs().front().position.x, (10 - layout.Size().x) * c.shareOnLeft, 0.01f) << c.text;
    }
}

TEST_F(TextTest, PlainNumbersAreSetAsTheShaperWouldSetThem) {
    // The same digits, once beside a letter and once alone, must give equal glyphs at equal
    // places. Left alignment keeps the added ` x` from shifting them.
    Lay("1907.25 x");
    const std::vector<PlacedGlyph> shaped = layout.Glyphs();
    Lay("1907.25");
    ASSERT_EQ(layout.Glyphs().size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(layout.Glyphs()[i].id, shaped[i].id);
        EXPECT_NEAR(layout.Glyphs()[i].position.x, shaped[i].position.x, 1e-3f);
    }
}

TEST_F(TextTest, TagsWorkOnlyWhereTheyAreTurnedOn) {
    const std::string tagged = "a<color=red>b<color=#01020304>c</color>d<br><color=nope>";
    Lay(tagged);
    EXPECT_EQ(layout.Glyphs().size(), tagged.size());
    // With tags off they are plain characters, so `b` has index 12, after `a` and the 11
    // characters of `<color=red>`.
    EXPECT_EQ(text.ColorAt(12), TagColor());

    Lay(tagged, 100, TextAlignment::Left, {.readTags = true});
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"abcd", U"<color=nope>"}));
    // With tags read, indices count only what remains: `a` is 0 and `d` is 3. The closing tag
    // returns `d` to the outer red, not to no colour.
    const TagColor expected[] = {{}, 0xFF0000FF, 0x01020304, 0xFF0000FF};
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(text.ColorAt(i), expected[i]) << i;
}

TEST_F(TextTest, BrokenBytesAndUnknownCharactersDrawTheReplacementMark) {
    const GlyphId mark = fonts.Find(ReplacementMark, false);
    // Each broken sequence becomes one mark however many bytes it has, which leaves three glyphs
    // with the letters around it. The last entry is well-formed and stands for characters that the
    // fonts lack.
    for (const char* broken :
         {"\x80", "\xD8", "\xE2\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\U0001F600"}) {
        Lay(std::string("a") + broken + "z");
        ASSERT_EQ(layout.Glyphs().size(), 3u) << broken;
        EXPECT_EQ(layout.Glyphs()[1].id, mark) << broken;
    }
    // No font has Hebrew, yet its letters read from the right. As replacement marks, which are neutral, they would
    // have taken the order of the Latin letters around them.
    Lay("a \u05D0\u05D1 b");
    EXPECT_EQ(Lines(), std::vector<std::u32string>{U"b\u05D1\u05D0a"});
    EXPECT_EQ(GlyphsOf(2), std::vector{mark});
    Lay("abc ۱۲۳ گچپژ «ی» ٪؟ × \xFF\t\r", 100, TextAlignment::Left, {.bold = true});
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // Glyph 0 is a font's picture for a missing character, so it must not appear, not even for
        // the tab and the carriage return.
        EXPECT_NE(glyph.id.index, 0) << glyph.character;
        EXPECT_TRUE(glyph.id.face == Face::LatinBold || glyph.id.face == Face::ArabicBold);
    }
}

TEST_F(TextTest, AtlasStaysBoundedAndItsPicturesWhole) {
    GlyphAtlas atlas(fonts, 64, 128);
    // The sum of a glyph's coverage serves as its fingerprint. Side and coverage are read anew on
    // each call, since the atlas may have grown or been cleared in between.
    const auto inkOf = [&](const AtlasGlyph& glyph) {
        int ink = 0;
        for (int y = 0; y < glyph.size.y; ++y) {
            const auto row =
                atlas.Coverage().subspan((glyph.corner.y + y) * atlas.Side() + glyph.corner.x, glyph.size.x);
            ink += std::accumulate(row.begin(), row.end(), 0);
        }
        return ink;
    };
    const GlyphId letter = fonts.Find(U'g', false);
    const AtlasGlyph first = atlas.Find(letter, 20, 0);
    const int ink = inkOf(first);
    EXPECT_GT(ink, 0);
    // Taking the changed rows also forgets them, so finding a glyph that is already drawn must
    // leave the next range empty.
    atlas.TakeChangedRows();
    EXPECT_EQ(atlas.Find(letter, 20, 0).corner, first.corner);
    EXPECT_EQ(atlas.TakeChangedRows().end, 0);

    const uint32_t generation = atlas.Generation();
    for (int pixels = 1; pixels < 300; ++pixels) {
        atlas.Find(fonts.Find(U'W', false), pixels, pixels % GlyphAtlas::Phases);
        // The letter is looked up again after every `W`, because a new generation may have moved
        // it; its old corner would then show other ink.
        ASSERT_EQ(inkOf(atlas.Find(letter, 20, 0)), ink) << pixels;
    }
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_EQ(atlas.Side(), 128);
}

}
}
