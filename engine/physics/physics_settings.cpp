/*
 * Binds the fields of the physics settings and decides from them which layers meet.
 */
#include "engine/physics/physics_settings.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

void IgnoredLayers::Describe(TypeBuilder<IgnoredLayers>& type) {
    type.Field("first", &IgnoredLayers::first).Field("second", &IgnoredLayers::second);
}

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("solverIterations", &PhysicsSettings::solverIterations)
        .Field("solverVelocityIterations", &PhysicsSettings::solverVelocityIterations)
        .Field("ignoredLayers", &PhysicsSettings::ignoredLayers);
}

// The reference leads into the current simulation's own settings, so changes made through it apply
// there.
PhysicsSettings& PhysicsSettings::Current() {
    return physics::Simulation::Current().Settings();
}

// A pair counts both ways round: with layer 3 in first and 5 in second, neither (3, 5) nor (5, 3)
// meets. An empty list lets all layers meet.
bool PhysicsSettings::LayersMeet(int a, int b) const {
    return std::ranges::none_of(ignoredLayers, [&](const IgnoredLayers& pair) {
        return (pair.first.Contains(a) && pair.second.Contains(b)) ||
               (pair.first.Contains(b) && pair.second.Contains(a));
    });
}

}
