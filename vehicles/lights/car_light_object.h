/*
 * Describes a lamp by its place, purpose and two colours, and reads or paints its colour through a
 * named property of the renderer's material.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/flags.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
// A declaration is enough here, since the builder is only passed by reference.
template <class Enum>
class EnumBuilder;
}

namespace Logic::Vehicle::Car {

// Each side has its own bit, so a lamp marked Front and Right has the value 9.
enum class LightSide { Nothing = 0, Front = 1, Rear = 2, Left = 4, Right = 8, Bottom = 16, Top = 32 };
ENGINE_FLAG_OPERATORS(LightSide)

enum class LightType { Brake = 1, Reverse = 2, Warning = 4, Light = 8 };

void Describe(engine::EnumBuilder<LightSide>& type);
void Describe(engine::EnumBuilder<LightType>& type);

/// One lamp.
struct CarLightObject {
    static void Describe(engine::TypeBuilder<CarLightObject>& type);

    // Both use the renderer's own material.
    engine::Color CurrentColor() const { return renderer->OwnMaterial().GetColor(colorId); }
    // Changes the material and not the lamp, so a copy of a lamp paints the same renderer. The
    // renderer must be present.
    void Paint(engine::Color color) const { renderer->OwnMaterial().SetColor(colorId, color); }

    LightSide side = LightSide::Nothing;
    LightType lightType = LightType::Light;
    engine::Color onColor;
    engine::Color offColor;
    engine::Ref<engine::MeshRenderer> renderer;
    std::string colorId;                                         ///< The colour property of the material.
    std::vector<engine::Ref<engine::SceneObject>> extraObjects;  ///< Active while the lamp is on.
};

using Lamps = std::vector<CarLightObject>;

}
