#pragma once

#include "engine/core/asset.h"

namespace Data::Vehicle {

struct CarNitrousData final : engine::Asset {
    static void Describe(engine::TypeBuilder<CarNitrousData>& type);

    float nitrousCapacity = 100;
    float nitrousBoostForce = 5000;     ///< Newtons.
    float nitrousRechargeRate = 8;      ///< Per second.
    float nitrousConsumptionRate = 10;  ///< Per second.
    float minActivationCapacity = 20;   ///< It boosts only while the tank holds more.
    bool rechargeWhileActive = false;   ///< Otherwise running low switches it off.
};

}
