#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/curve.h"
#include "engine/core/type_builder.h"

/// The two kinds of image that the glow components lay over a rect.
namespace ui {

enum class GlowAnchor { Top, Bottom, Left, Right, Middle };
void Describe(engine::EnumBuilder<GlowAnchor>& type);

struct GlowLook {
    engine::Ref<engine::Sprite> sprite;
    engine::Color color;
    engine::Vector2 scale;  ///< Of the parent's size when the image is built.
    GlowAnchor anchor;
};

/// Until it is built, whatever concerns the image does nothing.
class GlowImage {
public:
    bool IsBuilt() const { return static_cast<bool>(image); }
    void Destroy();
    void SetActive(bool value) const;
    /// Keeps the alpha.
    void SetColor(engine::Color color) const;

    bool HasArrived() const { return lerp >= 1; }

protected:
    /// Replaces the image by a new child of the parent, which takes no pointers.
    engine::RectTransform& Create(std::string name, const engine::RectTransform& parent, const GlowLook& look);
    /// The curve's value after that step of its time.
    float Progress(float step, const engine::Curve& curve);

    engine::Ref<engine::Image> image;
    float lerp = 0;
};

/// A highlight that crosses its parent from the anchor's edge; the middle counts as the top.
class Sweep : public GlowImage {
public:
    /// Gives the parent a mask if it has none.
    void Build(std::string name, const engine::RectTransform& parent, GlowLook look, bool preserveAspect, float delay);
    void Advance(float step, const engine::Curve& curve);
    /// Waits out the delay after an arrival, and then rewinds.
    void Rest(float dt, float delay);
    void Rewind();
    void Reset() { lerp = defaultPosition = targetPosition = timer = 0; }

private:
    void SetGlowPosition(float position) const;

    int axis = 0;
    float defaultPosition = 0;
    float targetPosition = 0;
    float timer = 0;
};

/// An image that fades in and out; without a sprite it has the shape of the parent's image.
class Pulse : public GlowImage {
public:
    void Build(std::string name, const engine::RectTransform& parent, const GlowLook& look, float maxAlpha);
    void Advance(float step, const engine::Curve& curve);
    /// Begins a fade between the two.
    void Fade(float from, float to);
    /// Begins the opposite fade from where this one has led.
    void Turn(float maxAlpha) { Fade(image->GetColor().a, nextAlpha == 0 ? maxAlpha : 0); }
    void Reset() { lerp = currentAlpha = nextAlpha = 0; }

    float StartAlpha() const { return currentAlpha; }

private:
    void SetAlpha(float alpha) const;

    float currentAlpha = 0;
    float nextAlpha = 0;
};

}
