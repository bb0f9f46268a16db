#pragma once

#include "engine/canvas/graphics/quad_batcher.h"
#include "engine/text/font_set.h"

namespace engine {

class GlyphStore;

/// Draws one graphic, in its object's local space.
class Painter {
public:
    struct Setting {
        const Matrix& toScreen;
        float pixelsPerUnit;  ///< The canvas's; an object that is scaled further is not drawn sharper.
        Color tint;           ///< Multiplies every colour.
        const ClipRegion& clip;
    };

    Painter(QuadBatcher& target, GlyphStore& glyphStore, const Setting& paintSetting);

    float PixelsPerUnit() const { return setting.pixelsPerUnit; }
    void SetColor(Color value);

    /// `uv` counts from the texture's top left. Without a texture the rect is filled.
    void DrawRect(const Rect& rect, const Texture* texture, const Rect& uv = {0, 0, 1, 1});
    void DrawGlyph(GlyphId id, int pixelsToEm, Vector2 origin);

private:
    Vector2 ToScreen(Vector2 point) const { return setting.toScreen * Vector4(point, 0, 1); }
    /// The corners run counter-clockwise from the bottom left.
    void Draw(const std::array<Vector2, 4>& corners, const Texture* texture, const Rect& uv);

    QuadBatcher& batcher;
    GlyphStore& glyphs;
    Setting setting;
    bool isOnPixelGrid;  ///< Neither turned nor scaled, so that glyphs can land on whole pixels.
    PackedColor color{};
};

}
