/*
 * Lists the settings of the scene's light, sky and fog by name for the type system, and turns the
 * sun's two angles into a direction.
 */
#include "engine/render/environment.h"

#include "engine/core/type_builder.h"

namespace engine {

void Environment::Describe(TypeBuilder<Environment>& type) {
    type.Field("sunElevation", &Environment::sunElevation)
        .Field("sunBearing", &Environment::sunBearing)
        .Field("sunColor", &Environment::sunColor)
        .Field("sunIntensity", &Environment::sunIntensity)
        .Field("shadowRange", &Environment::shadowRange)
        .Field("ambientAbove", &Environment::ambientAbove)
        .Field("ambientBelow", &Environment::ambientBelow)
        .Field("zenithColor", &Environment::zenithColor)
        .Field("horizonColor", &Environment::horizonColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd);
}

Vector3 Environment::TowardSun() const {
    // An elevation of 0 gives a level direction and 90 one straight up; the minus is there because
    // a positive turn about x tips forward down.
    return FromEuler({-sunElevation, sunBearing, 0}) * WorldForward;
}

}
