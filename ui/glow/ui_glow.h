#pragma once

#include "ui/elements/base_ui_element.h"
#include "ui/glow/ui_glow_data.h"

namespace Tolmark::Tools {

/// Draws the eye to a rect with a sweep (the position glow) and a pulse (the alpha glow), in game time.
class UIGlow final : public engine::Component {
public:
    using AnchorPosition = ui::GlowAnchor;

    static void Describe(engine::TypeBuilder<UIGlow>& type);

    engine::Ref<UIGlowData> GlowData() const { return glowData; }
    void SetGlowData(engine::Ref<UIGlowData> value) { glowData = value; }
    /// While it is not interactable, the glows are hidden and stand still.
    engine::Ref<BaseUIElement> TargetUIElement() const { return targetUIElement; }
    void SetTargetUIElement(engine::Ref<BaseUIElement> value) { targetUIElement = value; }
    /// Where the images are built; the own rect if none is given.
    engine::Ref<engine::RectTransform> ParentRectTransform() const { return parentRectTransform; }
    void SetParentRectTransform(engine::Ref<engine::RectTransform> value) { parentRectTransform = value; }

    /// Builds the images anew, for the size that the rect has now.
    void Initialize();
    void Cleanup();

    void Play();
    /// Data that plays automatically undoes this in the next frame.
    void Stop();
    void PlayPositionGlow();
    void PlayAlphaGlow();
    void StopPositionGlow() { sweep.isLooping = sweep.isPlayingOnce = false; }
    void StopAlphaGlow() { pulse.isLooping = pulse.isPlayingOnce = false; }

    /// The loops wait for its end.
    void PlayOneTimeGlow();
    void PlayOneTimePositionGlow();
    void PlayOneTimeAlphaGlow();

    void ResetPositionGlowState() { sweep.Reset(); }
    void ResetAlphaGlowState() { pulse.Reset(); }
    void ResetOneTimeGlowState() { sweep.isPlayingOnce = pulse.isPlayingOnce = false; }

    // These write the data, which other glows share.
    void SetGlowColor(engine::Color color);
    void SetPositionGlowColor(engine::Color color);
    void SetAlphaGlowColor(engine::Color color);
    void SetPositionGlowSpeed(float speed);
    void SetAlphaGlowSpeed(float speed);
    void SetPositionGlowEnabled(bool value);
    void SetAlphaGlowEnabled(bool value);

private:
    template <class Image>
    struct Played : Image {
        void EndOnce() {
            isPlayingOnce = false;
            if (!isLooping) this->SetActive(false);
        }

        bool isLooping = false;
        bool isPlayingOnce = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float dt) override;

    void DestroyImages();
    /// False while the target is not interactable.
    bool PassGate() const;
    /// True while one is still under way.
    bool AdvanceOneTimeGlows(float dt);
    void ArmLoops(float dt);
    void AdvanceLoops(float dt);

    engine::Ref<UIGlowData> glowData;
    engine::Ref<BaseUIElement> targetUIElement;
    engine::Ref<engine::RectTransform> parentRectTransform;

    Played<ui::Sweep> sweep;
    Played<ui::Pulse> pulse;
    float offsetTimer = 0;
};

}
