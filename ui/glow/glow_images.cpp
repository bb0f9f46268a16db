/*
 * Creates and moves the glow images, each a child object placed at an edge or the middle of a
 * parent rect. Build replaces the earlier image and sets the start state; Advance then adds to the
 * progress in lerp and maps it through a curve to a position or an alpha. Once progress reaches 1,
 * the caller chooses what follows, such as Rest or Turn. Advance, Rewind and Fade use the image
 * unchecked, so they need a Build first.
 */
#include "ui/glow/glow_images.h"

#include "engine/canvas/canvas.h"
#include "engine/core/world.h"

namespace ui {
namespace {

engine::Vector2 PointOf(GlowAnchor anchor) {
    switch (anchor) {
        case GlowAnchor::Top: return {0.5f, 1};
        case GlowAnchor::Bottom: return {0.5f, 0};
        case GlowAnchor::Left: return {0, 0.5f};
        case GlowAnchor::Right: return {1, 0.5f};
        default: return {0.5f, 0.5f};
    }
}

}

void Describe(engine::EnumBuilder<GlowAnchor>& type) {
    using enum GlowAnchor;
    type.Value("Top", Top).Value("Bottom", Bottom).Value("Left", Left).Value("Right", Right).Value("Middle", Middle);
}

void GlowImage::Destroy() {
    if (image) engine::Destroy(image->Owner());
    // Makes IsBuilt false at once, so that later calls skip the destroyed image.
    image = nullptr;
}

void GlowImage::SetActive(bool value) const {
    if (image) image->Owner().SetActive(value);
}

void GlowImage::SetColor(engine::Color color) const {
    if (image) image->SetColor({color.r, color.g, color.b, image->GetColor().a});
}

engine::RectTransform& GlowImage::Create(std::string name, const engine::RectTransform& parent, const GlowLook& look) {
    Destroy();
    engine::RectTransform& rect = engine::CreateRectObject(std::move(name), parent.Owner());
    const engine::Vector2 point = PointOf(look.anchor);
    // With both anchors at one point, the size delta is the full size: a 200 by 100 parent and a
    // scale of {1, 0.5} give 200 by 50. Later changes of the parent's size are not followed.
    rect.SetAnchorMin(point);
    rect.SetAnchorMax(point);
    rect.SetPivot(point);
    rect.SetSizeDelta(parent.Size() * look.scale);

    image = rect.Owner().AddComponent<engine::Image>();
    image->SetSprite(look.sprite);
    image->SetColor(look.color);
    image->SetRaycastTarget(false);
    return rect;
}

float GlowImage::Progress(float step, const engine::Curve& curve) {
    // Not capped, so a long frame can carry it past 1; HasArrived tests this value and not the
    // curve's.
    lerp += step;
    return curve.Evaluate(lerp);
}

void Sweep::Build(std::string name, const engine::RectTransform& parent, GlowLook look, bool preserveAspect,
                  float delay) {
    if (!parent.Owner().GetComponent<engine::Mask>()) parent.Owner().AddComponent<engine::Mask>();
    if (look.anchor == GlowAnchor::Middle) look.anchor = GlowAnchor::Top;
    engine::RectTransform& rect = Create(std::move(name), parent, look);

    axis = look.anchor == GlowAnchor::Left || look.anchor == GlowAnchor::Right ? 0 : 1;
    const float direction = look.anchor == GlowAnchor::Left || look.anchor == GlowAnchor::Bottom ? 1 : -1;
    const engine::Vector2 spriteSize = look.sprite ? engine::Vector2(look.sprite->Size()) : engine::Vector2(1);
    engine::Vector2 aspectSize = parent.Size();
    aspectSize[axis] = aspectSize[1 - axis] * spriteSize.x / spriteSize.y;
    if (preserveAspect) rect.SetSizeDelta(aspectSize);

    defaultPosition = -direction * aspectSize[axis] * look.scale[axis];
    // Anchor and pivot share an edge, so a shift by the parent's full size puts the image just
    // past the opposite edge: 200 for a left sweep over a width of 200, -100 for a top one over a
    // height of 100.
    targetPosition = direction * parent.Size()[axis];
    timer = delay;
    Rewind();
}

void Sweep::Advance(float step, const engine::Curve& curve) {
    SetGlowPosition(engine::Lerp(defaultPosition, targetPosition, Progress(step, curve)));
}

void Sweep::Rest(float dt, float delay) {
    // With a delay of 1 and frames of 0.4 the timer goes to 0.6, 0.2 and -0.2, and the fourth call
    // rewinds. Without a delay the first call does.
    if (timer > 0) {
        timer -= dt;
    } else {
        timer = delay;
        Rewind();
    }
}

void Sweep::Rewind() {
    lerp = 0;
    SetGlowPosition(defaultPosition);
}

void Sweep::SetGlowPosition(float position) const {
    engine::RectTransform& rect = engine::RectTransform::Of(*image);
    engine::Vector2 place = rect.AnchoredPosition();
    place[axis] = position;
    rect.SetAnchoredPosition(place);
}

void Pulse::Build(std::string name, const engine::RectTransform& parent, const GlowLook& look, float maxAlpha) {
    Create(std::move(name), parent, look);
    const auto shape = parent.Owner().GetComponent<engine::Image>();
    if (!look.sprite && shape) image->CopyShape(*shape);
    // Starts invisible: this replaces the alpha that Create took from the look.
    Fade(0, maxAlpha);
}

void Pulse::Advance(float step, const engine::Curve& curve) {
    SetAlpha(engine::Lerp(currentAlpha, nextAlpha, Progress(step, curve)));
}

void Pulse::Fade(float from, float to) {
    lerp = 0;
    currentAlpha = from;
    nextAlpha = to;
    SetAlpha(from);
}

void Pulse::SetAlpha(float alpha) const {
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}
