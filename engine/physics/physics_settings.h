#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/layers.h"

namespace engine {

/// No layer of the one set touches or triggers a layer of the other.
struct IgnoredLayers {
    static void Describe(TypeBuilder<IgnoredLayers>& type);

    LayerMask first;
    LayerMask second;
};

/// The asset in data/physics.json.
class PhysicsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<PhysicsSettings>& type);
    /// The ones that the running simulation reads in every step.
    static PhysicsSettings& Current();

    bool LayersMeet(int a, int b) const;

    /// Passes over the contacts in each step. The two are added up, since one solver serves both ends.
    int solverIterations = 6;
    int solverVelocityIterations = 1;
    std::vector<IgnoredLayers> ignoredLayers;
};

}
