#pragma once

#include "engine/core/scene_event.h"
#include "vehicles/car/car_base.h"
#include "vehicles/car/simple_car_data.h"

namespace Logic::Vehicle::Car {

/// A car without a gearbox: a negative throttle drives backward, and the engine's speed is only for show.
class SimpleCarStrategy final : public CarStrategy, public ICarInput {
public:
    static void Describe(engine::TypeBuilder<SimpleCarStrategy>& type);

    void Activate() override;
    void Execute() override;
    /// The inputs keep their values.
    void Deactivate() override;

    float Throttle() const { return throttle; }
    void SetThrottle(float value) override { throttle = value; }
    float Brake() const { return brake; }
    void SetBrake(float value) override { brake = value; }
    float Steer() const { return steer; }
    void SetSteer(float value) override { steer = value; }
    bool HandBrake() const { return handBrake; }
    void SetHandBrake(bool value) { handBrake = value; }

    engine::SceneEvent<float> getSpeed;  ///< In km/h.
    engine::SceneEvent<float> getEngineRPM;
    /// The foot brake's torque in every step, and then the handbrake's while that is on.
    engine::SceneEvent<float> getBrakeForce;

private:
    void UpdateSpeeds();
    void ApplyMotorTorque(float dt);
    void ApplyBrakes();
    void ApplySteering(float dt);

    engine::Ref<Data::Vehicle::SimpleCarData> data;

    float throttle = 0;
    float brake = 0;
    float steer = 0;
    bool handBrake = false;

    float currentSpeed = 0;
    float normalizedSpeed = 0;
    float currentRpm = 0;
    float engineTorque = 0;
    float steerAngle = 0;
    float brakeTorque = 0;

    WheelList powerWheels;
    WheelList brakeWheels;
    WheelList steeringWheels;
    WheelList handBrakeWheels;
    WheelList allWheels;
    engine::Ref<engine::Rigidbody> carRigidbody;
    engine::Ref<CarTools> carTools;
};

}
