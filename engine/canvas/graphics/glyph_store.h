#pragma once

#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

/// The fonts, the atlas and its texture, which all texts of a run share.
class GlyphStore {
public:
    GlyphStore();

    FontSet& Fonts() { return fonts; }
    GlyphAtlas& Atlas() { return atlas; }
    const Texture& GetTexture() const { return texture; }

    /// Brings the texture in line with the atlas.
    void UpdateTexture();

private:
    FontSet fonts;
    GlyphAtlas atlas{fonts};
    Texture texture{{1, 1}, PixelFormat::Coverage};
};

}
