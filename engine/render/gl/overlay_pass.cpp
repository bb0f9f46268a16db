#include "engine/render/gl/overlay_pass.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine::gl {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0, 1);
    uv = vertexUv;
    color = vec4(vertexColor.rgb, 1) * vertexColor.a;
})";

// The bias keeps a picture from being drawn from a copy that is smaller than it appears.
constexpr const char* FragmentShader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texture(picture, uv, -0.4) * color;
})";

// Coverage goes to the device as white, premultiplied by it: the software renderer reads four channels several times
// faster than one channel repeated four times.
void Allocate(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_TEXTURE_2D, texture.IsStill() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// Bytes; the most that is staged for one upload, as RGBA.
constexpr std::size_t StagingBytes = 1 << 20;

void Scissor(const std::optional<Rect>& rect) {
    (rect ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (!rect) return;
    const auto toPixel = [](Vector2 corner) {
        constexpr float Farthest = 1 << 15;
        return glm::ivec2(RoundToInt(Clamp(corner.x, 0, Farthest)), RoundToInt(Clamp(corner.y, 0, Farthest)));
    };
    const glm::ivec2 low = toPixel(rect->Min());
    const glm::ivec2 size = glm::max(toPixel(rect->Max()) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

}

OverlayPass::OverlayPass()
    : program(VertexShader, FragmentShader),
      buffer(sizeof(OverlayVertex), {{2, GL_FLOAT, offsetof(OverlayVertex, position)},
                                     {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
                                     {4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color)}}),
      white(Bitmap{{1, 1}, {255, 255, 255, 255}}) {}

void OverlayPass::Draw(glm::ivec2 screenSize) {
    auto& overlay = Use<Overlay>();
    overlay.Gather();
    std::erase_if(textures, [](const auto& entry) { return entry.first.IsStale(); });
    if (overlay.Batches().empty()) return;

    program.Use();
    program.Set("screenSize", Vector2(screenSize));
    DrawState{.blends = true}.Apply();
    buffer.Fill(overlay.Vertices(), overlay.Indices(), GL_STREAM_DRAW);
    for (const Overlay::Batch& batch : overlay.Batches()) {
        Bind(batch.texture ? *batch.texture : white);
        Scissor(batch.scissor);
        buffer.DrawIndexed(batch.firstIndex, batch.indexCount);
    }
    Scissor({});
}

void OverlayPass::Bind(const Texture& texture) {
    UploadedTexture& uploaded = textures[texture.Id()];
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    Texture::Rows rows = texture.TakeChangedRows();
    if (std::exchange(uploaded.size, texture.Size()) != texture.Size()) {
        Allocate(texture);
        rows = {0, texture.Size().y};
    }
    if (rows.first >= rows.end) return;
    // A band at a time, so that what is staged for the device stays small beside the largest picture.
    const int bandRows = std::max(1, static_cast<int>(StagingBytes / (4 * static_cast<std::size_t>(texture.Size().x))));
    for (int first = rows.first; first < rows.end; first += bandRows) {
        UploadRows(texture, {first, std::min(first + bandRows, rows.end)});
    }
    if (texture.IsStill()) glGenerateMipmap(GL_TEXTURE_2D);
    texture.LetPixelsGo();
}

void OverlayPass::UploadRows(const Texture& texture, Texture::Rows rows) {
    const int count = rows.end - rows.first;
    const std::span bytes = texture.Pixels().subspan(rows.first * texture.RowBytes(), count * texture.RowBytes());
    if (texture.Format() == PixelFormat::Coverage) {
        premultiplied.resize(4 * bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) std::fill_n(&premultiplied[4 * i], 4, bytes[i]);
    } else {
        // Or filtering would blend the colour of transparent pixels into the edges.
        premultiplied.assign(bytes.begin(), bytes.end());
        for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
            if (bytes[alpha] == 255) continue;
            for (std::size_t i = alpha - 3; i < alpha; ++i) premultiplied[i] = (bytes[i] * bytes[alpha] + 127) / 255;
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Size().x, count, GL_RGBA, GL_UNSIGNED_BYTE,
                    premultiplied.data());
}

}
