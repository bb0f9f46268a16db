/*
 * Registers the lamp's fields and the names of its two enums with the type builders.
 */
#include "vehicles/lights/car_light_object.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

void Describe(engine::EnumBuilder<LightSide>& type) {
    // Sides are a flag set because one lamp can have several: Front and Left together are 5.
    type.FlagSet()
        .Value("Nothing", LightSide::Nothing)
        .Value("Front", LightSide::Front)
        .Value("Rear", LightSide::Rear)
        .Value("Left", LightSide::Left)
        .Value("Right", LightSide::Right)
        .Value("Bottom", LightSide::Bottom)
        .Value("Top", LightSide::Top);
}

void Describe(engine::EnumBuilder<LightType>& type) {
    // Not a flag set, although the values are separate bits: a search compares the type for
    // equality, so a lamp has exactly one.
    type.Value("Brake", LightType::Brake)
        .Value("Reverse", LightType::Reverse)
        .Value("Warning", LightType::Warning)
        .Value("Light", LightType::Light);
}

void CarLightObject::Describe(engine::TypeBuilder<CarLightObject>& type) {
    type.Field("side", &CarLightObject::side)
        .Field("lightType", &CarLightObject::lightType)
        .Field("onColor", &CarLightObject::onColor)
        .Field("offColor", &CarLightObject::offColor)
        .Field("renderer", &CarLightObject::renderer)
        .Field("colorId", &CarLightObject::colorId)
        .Field("extraObjects", &CarLightObject::extraObjects);
}

}
