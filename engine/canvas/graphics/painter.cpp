/*
 * Turns the rects and glyphs of one graphic into quads on the screen. Points go through the
 * toScreen matrix, and Draw hands the corners to the batcher along with the clip region. SetColor
 * has to come first: the packed colour starts at zero, and Draw skips whatever has no alpha.
 */
#include "engine/canvas/graphics/painter.h"

#include "engine/canvas/graphics/glyph_store.h"

namespace engine {

Painter::Painter(QuadBatcher& target, GlyphStore& glyphStore, const Setting& paintSetting)
    : batcher(target), glyphs(glyphStore), setting(paintSetting) {
    // The matrix's x and y axes; once divided by the canvas scale they must be those of the
    // identity.
    const Vector4 axes(Vector2(setting.toScreen[0]), Vector2(setting.toScreen[1]));
    isOnPixelGrid = glm::distance(axes / setting.pixelsPerUnit, Vector4(1, 0, 0, 1)) < 1e-3f;
}

void Painter::SetColor(Color value) {
    color = Pack(ToVector(value) * ToVector(setting.tint));
}

void Painter::DrawRect(const Rect& rect, const Texture* texture, const Rect& uv) {
    if (rect.width <= 0 || rect.height <= 0) return;
    Draw({ToScreen(rect.Min()), ToScreen({rect.Max().x, rect.y}), ToScreen(rect.Max()),
          ToScreen({rect.x, rect.Max().y})},
         texture, uv);
}

void Painter::DrawGlyph(GlyphId id, int pixelsToEm, Vector2 origin) {
    // Glyphs beyond the atlas's largest size are stretched: at twice MaxGlyphPixels this is 2.
    const float magnification = std::max(1.0f, static_cast<float>(pixelsToEm) / GlyphAtlas::MaxGlyphPixels);
    Vector2 pen = ToScreen(origin);
    const Vector2 reach(2.0f * static_cast<float>(pixelsToEm));
    // A rough test, two ems to each side of the pen, that spares the atlas glyphs out of view. It
    // needs the pixel grid, as otherwise the em's size on the screen may differ.
    if (isOnPixelGrid && !setting.clip.Touches({pen.x - reach.x, pen.y - reach.y, 2 * reach.x, 2 * reach.y})) return;

    int phase = 0;
    if (isOnPixelGrid) {
        // Half a phase is added so that rounding down finds the nearest one. If there were four
        // phases, 10.3 would become 10.425, which is pixel 10 and phase 1.
        const float x = pen.x + 0.5f / GlyphAtlas::Phases;
        pen = {std::floor(x), std::round(pen.y)};
        phase = std::min(static_cast<int>((x - pen.x) * GlyphAtlas::Phases), GlyphAtlas::Phases - 1);
    }

    const AtlasGlyph glyph = glyphs.Atlas().Find(id, pixelsToEm, phase);
    const auto corner = [&](int right, int down) {
        // Glyph measures are in pixels, so they are brought back to local units for the matrix.
        // The zero w leaves out its translation, which the pen already has.
        const Vector2 offset =
            Vector2(glyph.bearing + glm::ivec2(right, -down)) * magnification / setting.pixelsPerUnit;
        return pen + Vector2(setting.toScreen * Vector4(offset, 0, 0));
    };
    const Vector4 uv = Vector4(glyph.corner, glyph.size) / static_cast<float>(glyphs.Atlas().Side());
    const glm::ivec2 size = glyph.size;
    Draw({corner(0, size.y), corner(size.x, size.y), corner(size.x, 0), corner(0, 0)}, &glyphs.GetTexture(),
         {uv.x, uv.y, uv.z, uv.w});
}

void Painter::Draw(const std::array<Vector2, 4>& corners, const Texture* texture, const Rect& uv) {
    if (color.a == 0) return;
    // The bottom corners take the larger v, because texture coordinates run down from the top.
    batcher.Add({{{corners[0], {uv.x, uv.Max().y}, color},
                  {corners[1], uv.Max(), color},
                  {corners[2], {uv.Max().x, uv.y}, color},
                  {corners[3], uv.Min(), color}}},
                texture, setting.clip);
}

}
