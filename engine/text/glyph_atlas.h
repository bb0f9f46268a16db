#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/text/font_set.h"

namespace engine {

/// A glyph's picture in the atlas, in pixels.
struct AtlasGlyph {
    glm::ivec2 corner{};   ///< Its top left in the atlas, whose first row is the top one.
    glm::ivec2 size{};     ///< Zero for a glyph without ink.
    glm::ivec2 bearing{};  ///< From the glyph's origin to the picture's top left, y up.
};

/// Glyphs drawn at the very size at which they are shown, in one square of coverage bytes. When it is full it
/// starts afresh, at twice the side until it has reached its limit.
class GlyphAtlas {
public:
    /// Larger text is drawn at this size and magnified.
    static constexpr int MaxGlyphPixels = 192;

    /// Pictures for each pixel of horizontal position. Whole pixels would tear joined letters apart.
    static constexpr int Phases = 3;

    explicit GlyphAtlas(FontSet& fonts, int firstSide = 512, int maxSide = 2048);

    /// The glyph at `pixels` to the em, moved right by `phase` / `Phases` of a pixel.
    AtlasGlyph Find(GlyphId id, int pixels, int phase);

    /// Changes when the atlas starts afresh, which voids what `Find` gave before.
    uint32_t Generation() const { return generation; }

    int Side() const { return side; }
    std::span<const uint8_t> Coverage() const { return coverage; }

    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// The rows that were written since the last call.
    Rows TakeChangedRows();

private:
    struct Entry {
        uint64_t key = 0;  ///< 0 for a free slot.
        AtlasGlyph glyph;
    };

    Entry& SlotOf(uint64_t key);
    AtlasGlyph Draw(GlyphId id, int pixels, int phase);
    glm::ivec2 Allocate(glm::ivec2 size);
    void StartAfresh(int newSide);

    FontSet& fonts;
    int maxSide;
    int side = 0;
    uint32_t generation = 0;
    std::vector<uint8_t> coverage;
    std::vector<Entry> entries;  ///< Open addressing, so that a new glyph allocates nothing.
    size_t entryCount = 0;
    glm::ivec2 cursor{};  ///< Where the next picture goes on the current shelf.
    int shelfHeight = 0;
    Rows changed;
};

}
