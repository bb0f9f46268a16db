/*
 * Draws textures as rects: stretched, fitted to their shape, or cut into nine slices. Image slices
 * whenever CornerSizeIn is above zero, and then preserveAspect has no effect. Painting ends in
 * Painter::DrawRect, where a missing texture means a plain fill, so RawImage has to skip the call
 * itself to draw nothing.
 */
#include "engine/canvas/graphics/image.h"

#include "engine/canvas/graphics/painter.h"
#include "engine/core/type_builder.h"

namespace engine {
namespace {

/// The largest rect of the texture's shape in the middle of the room.
Rect FitInto(const Rect& room, const Texture& texture) {
    // The smaller factor wins: a texture of 50 by 50 in a room of 200 by 100 has factors 4 and 2
    // and becomes 100 by 100.
    const Vector2 factors = room.Size() / Vector2(texture.Size());
    const Vector2 size = Vector2(texture.Size()) * std::min(factors.x, factors.y);
    return {room.Center().x - size.x / 2, room.Center().y - size.y / 2, size.x, size.y};
}

}

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite, &Image::SetSprite)
        .Field("cornerSize", &Image::cornerSize)
        .Field("fillCenter", &Image::fillCenter)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::CopyShape(const Image& other) {
    sprite = other.sprite;
    cornerSize = other.cornerSize;
    fillCenter = other.fillCenter;
}

float Image::CornerSizeIn(const Rect& rect) const {
    // At most half of either side, so that opposite corners meet but never overlap: a size of 20
    // in a rect of 100 by 30 becomes 15.
    return sprite ? std::max(0.0f, std::min({cornerSize, rect.width / 2, rect.height / 2})) : 0;
}

void Image::Paint(Painter& painter, Rect rect) {
    if (CornerSizeIn(rect) > 0) return PaintSliced(painter, rect);
    painter.DrawRect(sprite && preserveAspect ? FitInto(rect, *sprite) : rect, sprite.Get());
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    const Vector2 corner(CornerSizeIn(rect));
    const Vector2 edges[] = {rect.Min(), rect.Min() + corner, rect.Max() - corner, rect.Max()};
    // Where the texture is cut, to go with the edges. The middle band runs from 0.5 to 0.5, so it
    // has no width in the texture and stretches a single line.
    constexpr float Cuts[] = {0, 0.5f, 0.5f, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Leaves out the middle alone, which turns the image into a frame.
            if (row == 1 && column == 1 && !fillCenter) continue;
            // Rows count from the bottom but texture coordinates from the top, so row 0 starts at
            // 0.5 and takes the lower half. Bands without size are dropped by DrawRect.
            painter.DrawRect(
                {edges[column].x, edges[row].y, edges[column + 1].x - edges[column].x, edges[row + 1].y - edges[row].y},
                sprite.Get(),
                {Cuts[column], 1 - Cuts[row + 1], Cuts[column + 1] - Cuts[column], Cuts[row + 1] - Cuts[row]});
        }
    }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture, &RawImage::SetTexture)
        .Field("preserveAspect", &RawImage::preserveAspect);
}

void RawImage::Paint(Painter& painter, Rect rect) {
    if (texture) painter.DrawRect(preserveAspect ? FitInto(rect, *texture) : rect, texture.Get());
}

}
