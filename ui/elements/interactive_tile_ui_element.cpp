/*
 * Lets a tile's icon drift around a resting place and come back, in a routine that runs while the
 * tile is enabled. Switching the effect stops the routine, then either records the icon's position
 * and starts it or puts the icon back. Wander picks the offsets and the waits, and AnimateIcon
 * performs the glides between them.
 */
#include "ui/elements/interactive_tile_ui_element.h"

namespace Tolmark::Tools {

void InteractiveTileUIElement::Describe(engine::TypeBuilder<InteractiveTileUIElement>& type) {
    using Self = InteractiveTileUIElement;
    type.Base<TileUIElement>()
        .Field("iconImage", &Self::iconImage)
        .Field("enableDynamicIcon", &Self::enableDynamicIcon, &Self::SetEnableDynamicIcon)
        .Field("dynamicIconMarginPercentage", &Self::dynamicIconMarginPercentage, &Self::SetDynamicIconMarginPercentage)
        .Range(0, 1)
        .Field("dynamicIconDuration", &Self::dynamicIconDuration, &Self::SetDynamicIconDuration)
        .Method("Icon", &Self::SetIcon);
}

void InteractiveTileUIElement::SetEnableDynamicIcon(bool value) {
    enableDynamicIcon = value;
    UpdateDynamicIconState();
}

void InteractiveTileUIElement::OnCreate() {
    TileUIElement::OnCreate();
    if (iconImage) iconRectTransform = engine::RectTransform::Find(iconImage->Owner());
    // Comes after the rect is found: until then Wanders() is false, so switching the effect on or
    // enabling the tile starts nothing.
    UpdateDynamicIconState();
}

void InteractiveTileUIElement::UpdateDynamicIconState() {
    StopDynamicIconAnimation();
    if (Wanders()) {
        initialIconPosition = iconRectTransform->AnchoredPosition();
        RestartDynamicIconAnimation();
    } else if (iconRectTransform && initialIconPosition) {
        iconRectTransform->SetAnchoredPosition(*initialIconPosition);
    }
}

void InteractiveTileUIElement::RestartDynamicIconAnimation() {
    if (Wanders() && !wander.IsRunning() && Owner().IsActiveInHierarchy()) wander = StartRoutine(Wander());
}

float InteractiveTileUIElement::GetCalculatedMargin() const {
    // A 200 by 100 icon with a share of 0.1 gives 10, so Wander strays by up to 10 on each axis.
    const engine::Vector2 size = iconRectTransform->Size();
    return std::min(size.x, size.y) * dynamicIconMarginPercentage;
}

engine::Routine InteractiveTileUIElement::Wander() {
    while (Wanders()) {
        // The centre is the stored place and not the icon's current position, so a glide cut short
        // by disabling causes no drift.
        const engine::Vector2 place = initialIconPosition.value_or(engine::Vector2());
        const float margin = GetCalculatedMargin();
        const engine::Vector2 offset{engine::Random().Range(-margin, margin), engine::Random().Range(-margin, margin)};
        co_await AnimateIcon(place + offset);
        co_await engine::Seconds(engine::Random().Range(0.5f, 2));
        co_await AnimateIcon(place);
        co_await engine::Seconds(engine::Random().Range(1, 3));
    }
}

engine::Routine InteractiveTileUIElement::AnimateIcon(engine::Vector2 target) {
    if (!iconRectTransform) co_return;
    const engine::Vector2 start = iconRectTransform->AnchoredPosition();
    // The duration is read anew on each pass and the last step may overshoot it; smoothstep caps
    // the fraction at 1. With 3 seconds, 0.75 gives about 0.16 and 1.5 gives 0.5.
    for (float elapsed = 0; elapsed < dynamicIconDuration && iconRectTransform;) {
        elapsed += engine::Time().Delta();
        const float fraction = glm::smoothstep(0.0f, dynamicIconDuration, elapsed);
        iconRectTransform->SetAnchoredPosition(engine::Lerp(start, target, fraction));
        co_await engine::NextFrame();
    }
    if (iconRectTransform) iconRectTransform->SetAnchoredPosition(target);
}

}
