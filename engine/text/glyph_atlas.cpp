/*
 * Draws glyphs with FreeType on first request and packs their pictures, shelf by shelf, into one
 * square of bytes. `Find` asks a hash table first; on a miss `Draw` renders the glyph, `Allocate`
 * finds it room, and the result is remembered. A crowded table and a full square both end in
 * `StartAfresh`, so a single `Find` can void all earlier results.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

/// Empty pixels between pictures, so that filtering does not mix them.
constexpr int Gap = 1;
constexpr int PixelsPerEntry = 128;

// Never 0, which marks a free slot, because `Find` clamps `pixels` to at least 1.
uint64_t KeyOf(GlyphId id, int pixels, int phase) {
    return uint64_t(pixels) << 32 | uint64_t(phase) << 24 | uint64_t(id.face) << 16 | id.index;
}

}

GlyphAtlas::GlyphAtlas(FontSet& fonts, int firstSide, int maxSide) : fonts(fonts), maxSide(maxSide) {
    StartAfresh(firstSide);
}

AtlasGlyph GlyphAtlas::Find(GlyphId id, int pixels, int phase) {
    pixels = std::clamp(pixels, 1, MaxGlyphPixels);
    const uint64_t key = KeyOf(id, pixels, phase);
    if (const Entry& entry = SlotOf(key); entry.key == key) return entry.glyph;

    // A quarter of the slots stays free, or the probing in `SlotOf` would never end for an unknown
    // key. A side of 512 gives 2048 slots and room for 1536 entries.
    if (entryCount >= entries.size() * 3 / 4) StartAfresh(side * 2);
    AtlasGlyph glyph = Draw(id, pixels, phase);
    // The slot is looked up again because `Draw` may have emptied the table. Empty results are
    // remembered too, so a glyph without ink is not rendered each time.
    SlotOf(key) = {key, glyph};
    ++entryCount;
    return glyph;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    return std::exchange(changed, {});
}

GlyphAtlas::Entry& GlyphAtlas::SlotOf(uint64_t key) {
    size_t slot = (key * 0x9E3779B97F4A7C15 >> 32) % entries.size();
    while (entries[slot].key != 0 && entries[slot].key != key) slot = (slot + 1) % entries.size();
    return entries[slot];
}

AtlasGlyph GlyphAtlas::Draw(GlyphId id, int pixels, int phase) {
    FT_Face face = fonts.Sized(id.face, pixels);
    // Light hinting sharpens horizontal strokes and leaves the widths as they were shaped.
    if (FT_Load_Glyph(face, id.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // Outlines count in 1/64 pixel: phase 1 moves by 21, phase 2 by 42.
    FT_Outline_Translate(&face->glyph->outline, phase * 64 / Phases, 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // Whatever passes fits into an empty atlas, so starting afresh once is enough for `Allocate`.
    if (size.x == 0 || size.y == 0 || std::max(size.x, size.y) + 2 * Gap > side) return {};

    const glm::ivec2 corner = Allocate(size);
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, size.x, &coverage[(corner.y + row) * side + corner.x]);
    }
    // Must follow `Allocate`: if that started afresh, all rows are already marked, and the union
    // keeps them so.
    changed = {changed.end == 0 ? corner.y : std::min(changed.first, corner.y),
               std::max(changed.end, corner.y + size.y)};
    return {corner, size, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    if (cursor.x + size.x + Gap > side) cursor = {Gap, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + size.y + Gap > side) StartAfresh(side * 2);
    const glm::ivec2 corner = cursor;
    cursor.x += size.x + Gap;
    shelfHeight = std::max(shelfHeight, size.y + Gap);
    return corner;
}

void GlyphAtlas::StartAfresh(int newSide) {
    side = std::min(newSide, maxSide);
    ++generation;
    coverage.assign(static_cast<size_t>(side) * side, 0);
    entries.assign(coverage.size() / PixelsPerEntry, {});
    entryCount = 0;
    cursor = {Gap, Gap};
    shelfHeight = 0;
    changed = {0, side};
}

}
