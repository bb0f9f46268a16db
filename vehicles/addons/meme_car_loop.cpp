/*
 * Animates a car's body between squashed and stretched along a sine wave, and shifts the wheels to
 * match. The first frame stores the original scale and wheel positions, and later frames apply
 * multiples of those, so changes never pile up. Disabling puts the original shape back, which is
 * also how Toggle ends the effect.
 */
#include "vehicles/addons/meme_car_loop.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

namespace {

// Keeps a strong intensity from flattening or mirroring the body: 1 - 1.5 * 1 would be -0.5 and
// becomes 0.1.
constexpr float SmallestScale = 0.1f;

}

void MemeCarLoop::Describe(engine::TypeBuilder<MemeCarLoop>& type) {
    type.Field("carGraphics", &MemeCarLoop::carGraphics)
        .Field("wheels", &MemeCarLoop::wheels)
        .Field("animationBehaviorCurve", &MemeCarLoop::animationBehaviorCurve)
        .Field("animationSpeed", &MemeCarLoop::animationSpeed)
        .Field("zStretchIntensity", &MemeCarLoop::zStretchIntensity)
        .Field("xySquashIntensity", &MemeCarLoop::xySquashIntensity)
        .State("originalBodyScale", &MemeCarLoop::originalBodyScale)
        .State("originalWheelPositions", &MemeCarLoop::originalWheelPositions)
        .Method("Toggle", &MemeCarLoop::Toggle);
}

void MemeCarLoop::OnFirstFrame() {
    if (carGraphics) originalBodyScale = carGraphics->LocalScale();
    for (const auto& wheel : wheels)
        originalWheelPositions.push_back(wheel ? wheel->LocalPosition() : engine::Vector3());
}

void MemeCarLoop::OnFrame(float) {
    if (!carGraphics) return;
    const auto wave = static_cast<float>(std::sin(engine::Time().Now() * animationSpeed));
    // The wave is moved from -1..1 to the curve's 0..1. With the defaults, an amount of 1 gives
    // squash 0.8 and stretch 1.5, and -1 gives 1.2 and 0.5. One cycle takes 2π / 5, about 1.26 s.
    const float amount = animationBehaviorCurve.Evaluate((wave + 1) / 2);
    Reshape(std::max(SmallestScale, 1 - xySquashIntensity * amount),
            std::max(SmallestScale, 1 + zStretchIntensity * amount));
}

void MemeCarLoop::Reshape(float squash, float stretch) {
    // A zero scale means that nothing has been stored yet, as when the component is disabled
    // before its first frame. Applying it would shrink the body to nothing.
    if (carGraphics && originalBodyScale != engine::Vector3()) {
        carGraphics->SetLocalScale(originalBodyScale * engine::Vector3(squash, squash, stretch));
    }
    for (std::size_t i = 0; i < std::min(wheels.size(), originalWheelPositions.size()); ++i) {
        // The height stays as it was, so the wheels don't leave the ground.
        if (wheels[i]) wheels[i]->SetLocalPosition(originalWheelPositions[i] * engine::Vector3(squash, 1, stretch));
    }
}

}
