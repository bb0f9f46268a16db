#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/transform.h"

namespace Logic::Vehicle::Car {

/// Squashes and stretches a car's body, again and again, and moves the wheels with it.
class MemeCarLoop final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MemeCarLoop>& type);

    void Toggle() { SetEnabled(!Enabled()); }

private:
    void OnFirstFrame() override;
    void OnFrame(float dt) override;
    void OnDisable() override { Reshape(1, 1); }

    /// As multiples of the remembered shape. Does nothing before that was taken.
    void Reshape(float squash, float stretch);

    engine::Ref<engine::Transform> carGraphics;
    std::vector<engine::Ref<engine::Transform>> wheels;
    /// From -1, the full squash, to 1, the full stretch.
    engine::Curve animationBehaviorCurve{{{0, -1}, {0.5f, 0}, {1, 1}}};
    float animationSpeed = 5;  ///< In rad/s.
    float zStretchIntensity = 0.5f;
    float xySquashIntensity = 0.2f;

    engine::Vector3 originalBodyScale;
    std::vector<engine::Vector3> originalWheelPositions;
};

}
