#pragma once

#include "engine/core/component.h"

namespace engine {

/// The root of a screen UI: it stretches its rect over the screen. Canvases do not nest.
///
/// One unit is a pixel of a screen `referenceHeight` lines high, so controls keep their size under the finger and
/// the canvas is 1280 units wide at 16:9, 1600 at 20:9 and 960 at 4:3.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Screen pixels to a unit.
    float Scale() const { return scale; }

    /// Higher is drawn later and hit first. Read when the canvas is enabled.
    int sortOrder = 0;
    /// 0 makes a unit one pixel of any screen.
    float referenceHeight = 720;
    /// On a screen too narrow for this many units, everything shrinks.
    float minimumWidth = 960;

private:
    friend class CanvasSystem;

    int ExecutionOrder() const override { return -1001; }
    void OnEnable() override;
    void OnDisable() override;
    void Fit(Vector2 screenSize);

    float scale = 1;
};

/// Fades everything at and below its object, and decides whether that takes input.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether the groups at and above the object leave its controls working.
    static bool AllowsInteraction(const SceneObject& object);

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;  ///< Off, pointers pass through.
    bool ignoreParentGroups = false;
};

/// Clips drawing and pointer hits below its object to the object's rect, which should not be turned. If the object
/// has a sliced image, the drawing is clipped to round corners of that size.
class Mask final : public Component {};

}
