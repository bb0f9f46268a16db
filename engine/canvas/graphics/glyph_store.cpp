/*
 * Finds fonts in the assets' fonts folder, and sizes the texture to the atlas before sending it
 * the rows that changed.
 */
#include "engine/canvas/graphics/glyph_store.h"

#include "engine/assets/asset_store.h"

namespace engine {

GlyphStore::GlyphStore()
    : fonts([](const char* fileName) { return Assets().FindFile(std::string("fonts/") + fileName); }) {}

void GlyphStore::UpdateTexture() {
    if (texture.Size().x != atlas.Side()) texture.Resize(glm::ivec2(atlas.Side()));
    const auto [first, end] = atlas.TakeChangedRows();
    if (first < end) texture.SetRows({first, end}, atlas.Coverage());
}

}
