#pragma once

#include "engine/core/component.h"

namespace Logic::Vehicle::Car {

class CarBase;

/// What a driver, human or not, can do to any car.
class ICarInput {
public:
    virtual void SetThrottle(float value) = 0;
    virtual void SetBrake(float value) = 0;
    /// -1 is full left, 1 full right.
    virtual void SetSteer(float value) = 0;

protected:
    ~ICarInput() = default;
};

/// A whole driving model. The car's controller runs it.
class CarStrategy : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarStrategy>& type);

    virtual void Initialize(CarBase& drivenCar);
    virtual void Activate() = 0;
    /// One fixed step.
    virtual void Execute() = 0;
    virtual void Deactivate() = 0;

    bool Drives(const CarBase& candidate) const;

protected:
    engine::Ref<CarBase> car;
};

}
