#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/render/texture.h"

namespace engine {

/// A sprite is always a whole texture.
using Sprite = Texture;

/// A sprite, tinted by the colour; without one, a plain rectangle.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = std::move(value); }

    /// Takes the other's sprite and its way of slicing, but not its colour.
    void CopyShape(const Image& other);

    /// The size of the corners in that rect; 0 unless the image is sliced.
    float CornerSizeIn(const Rect& rect) const;

    void Paint(Painter& painter, Rect rect) override;

private:
    void PaintSliced(Painter& painter, const Rect& rect) const;

    Ref<Sprite> sprite;
    /// Above 0 the image is sliced: the sprite's quarters are its corners, this many units wide, and the sprite's
    /// middle lines are stretched between them.
    float cornerSize = 0;
    bool fillCenter = true;
    bool preserveAspect = false;
};

/// A texture that is made at run time, such as a download or a video. Without one it draws nothing.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Ref<Texture> GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value) { texture = std::move(value); }

    void Paint(Painter& painter, Rect rect) override;

private:
    Ref<Texture> texture;
    bool preserveAspect = false;
};

}
