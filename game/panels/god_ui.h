#pragma once

#include "engine/canvas/controls/slider.h"
#include "engine/core/layers.h"
#include "foundation/singletons/singleton.h"

namespace Logic::Game {

/// The god-mode sliders: sizes and the time scale. They work from three seconds after its first frame, when the
/// vehicles are in place. Its routines need an object that stays active while the panel is hidden.
class GodUI final : public Global::Singleton<GodUI> {
public:
    static void Describe(engine::TypeBuilder<GodUI>& type);

    void FindHeli();

private:
    void OnFirstFrame() override;

    engine::Routine SetUp();
    /// Once a second, resizes the spawned characters of each kind whose size was changed.
    engine::Routine DelayedSizeUpdate();

    void OnCharacterSizeChanged(float size) const;
    void OnZibSizeChangedValue(float size) { zibSizes = engine::Vector3(size); }
    void OnOskelSizeChangedValue(float size) { oskelSizes = engine::Vector3(size); }
    void OnGorbleSizeChangedValue(float size) { gorbleSizes = engine::Vector3(size); }
    void OnCarSizeChanged(float size) const;
    void OnHelicopterSizeChanged(float size) const;
    void OnTimeScaleChanged(float scale) const { engine::Time().SetScale(scale); }

    engine::Ref<engine::Slider> characterSizeSlider, zibSizeSlider, oskelSizeSlider, gorbleSizeSlider, carSizeSlider,
        helicopterSizeSlider, timeScaleSlider;

    engine::LayerMask groundLayers;  ///< What a vehicle that grows or shrinks keeps its footing on.

    engine::Vector3 zibSizes, oskelSizes, gorbleSizes;
    engine::Vector3 previousZibSizes, previousOskelSizes, previousGorbleSizes;  ///< As last applied.
    engine::Ref<engine::SceneObject> helicopter, car, character;
};

}
