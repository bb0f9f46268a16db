/*
 * Turns overlay batches into draws, refreshing a texture's copy on the device when a batch binds
 * it.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/overlay.h"

namespace engine::gl {

/// Draws the world's `Overlay`, and keeps its textures on the device.
class OverlayPass {
public:
    OverlayPass();

    void Draw(glm::ivec2 screenSize);

private:
    struct UploadedTexture {
        TextureName name;
        // Zero until the first Bind, so that any other size counts as a change and storage is
        // allocated.
        glm::ivec2 size{};
    };

    void Bind(const Texture& texture);
    void UploadRows(const Texture& texture, Texture::Rows rows);

    Program program;
    VertexBuffer buffer;
    // Bound for batches that have no texture.
    Texture white;
    std::map<ObjectId, UploadedTexture> textures;
    std::vector<std::uint8_t> premultiplied;
};

}
