#pragma once

#include "ui/elements/tile_ui_element.h"

namespace Tolmark::Tools {

/// A tile whose picture is a sprite, which may wander gently around its place.
class InteractiveTileUIElement final : public TileUIElement {
public:
    static void Describe(engine::TypeBuilder<InteractiveTileUIElement>& type);

    engine::Ref<engine::Sprite> Icon() const { return iconImage->GetSprite(); }
    void SetIcon(engine::Ref<engine::Sprite> value) { iconImage->SetSprite(value); }

    bool EnableDynamicIcon() const { return enableDynamicIcon; }
    /// On takes the icon's present position as its place; off puts it back there.
    void SetEnableDynamicIcon(bool value);
    /// How far it strays, as a share of its smaller side.
    float DynamicIconMarginPercentage() const { return dynamicIconMarginPercentage; }
    void SetDynamicIconMarginPercentage(float value) { dynamicIconMarginPercentage = engine::Clamp01(value); }
    /// Seconds of one glide.
    float DynamicIconDuration() const { return dynamicIconDuration; }
    void SetDynamicIconDuration(float value) { dynamicIconDuration = std::max(value, 0.1f); }

private:
    void OnCreate() override;
    void OnEnable() override { RestartDynamicIconAnimation(); }
    void OnDisable() override { StopDynamicIconAnimation(); }

    void UpdateDynamicIconState();
    void RestartDynamicIconAnimation();
    void StopDynamicIconAnimation() { wander.Stop(); }
    bool Wanders() const { return enableDynamicIcon && iconRectTransform; }
    float GetCalculatedMargin() const;
    engine::Routine Wander();
    engine::Routine AnimateIcon(engine::Vector2 target);

    engine::Ref<engine::Image> iconImage;
    bool enableDynamicIcon = false;
    float dynamicIconMarginPercentage = 0.1f;
    float dynamicIconDuration = 3;

    engine::Ref<engine::RectTransform> iconRectTransform;
    std::optional<engine::Vector2> initialIconPosition;  ///< Not set for an icon that has never wandered.
    engine::RoutineHandle wander;
};

}
