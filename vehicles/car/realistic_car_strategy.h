#pragma once

#include "engine/core/scene_event.h"
#include "vehicles/car/car_base.h"
#include "vehicles/car/realistic_car_data.h"

namespace Logic::Vehicle::Car {

/// The player's car: an engine with a torque curve and a rev limiter, a clutch, an automatic gearbox whose reverse is
/// chosen with the brake pedal, driving aids and aerodynamics.
class RealisticCarStrategy final : public CarStrategy, public ICarInput {
public:
    using RealisticCarData = Data::Vehicle::RealisticCarData;

    static void Describe(engine::TypeBuilder<RealisticCarStrategy>& type);

    void Initialize(CarBase& drivenCar) override;
    /// Applies the record to the wheels and the body. It may be called again at any time.
    void Activate() override;
    void Execute() override;
    void Deactivate() override;

    // The getters give what acts on the car: in reverse the gearbox swaps the pedals.
    float Throttle() const { return throttle; }
    void SetThrottle(float value) override { throttle = originalThrottle = value; }
    float Brake() const { return brake; }
    void SetBrake(float value) override { brake = originalBrake = value; }
    float Steer() const { return steer; }
    void SetSteer(float value) override { steer = value; }
    bool HandBrake() const { return isHandbrakeActive; }
    void SetHandBrake(bool value);
    bool IsNeutral() const { return isNeutral; }
    void SetIsNeutral(bool value);

    /// Gear 0 is reverse. One that the record lacks is refused with an error.
    void Shift(int gear);
    void SetManualGearShift(int gear) { Shift(gear); }

    float TorqueMultiplier() const { return torqueMultiplier; }
    void SetTorqueMultiplier(float value) { torqueMultiplier = value; }
    engine::Ref<RealisticCarData> CarData() const { return data; }
    void SetCarData(engine::Ref<RealisticCarData> value) { data = value; }

    int CurrentGear() const { return currentGear; }
    /// In km/h.
    float CurrentSpeed() const { return currentSpeed; }
    float CurrentEngineRPM() const { return currentEngineRPM; }

    engine::SceneEvent<int> onGearShift;
    engine::SceneEvent<float> getEngineRPM;
    engine::SceneEvent<float> getSpeed;
    engine::SceneEvent<float> getSteerAngle;
    /// The foot brake's torque in every step, and then the handbrake's while that is on.
    engine::SceneEvent<float> getBrakeForce;
    engine::SceneEvent<bool> handBrakeStatus;
    engine::SceneEvent<bool> neutralStatus;
    engine::SceneEvent<bool> cutoffStatus;

private:
    /// Below this many km/h the car counts as stopped.
    static constexpr float stopSpeed = 0.5f;

    // In realistic_drive_train.cpp.
    void UpdateVehicleStats(float dt);
    void ContinueCutoff(float dt);
    void UpdateEngineSpeed(float dt);
    void ApplyMotorTorque();
    void UpdateGearbox(float dt);
    void ChooseForwardGear(bool isMovingForward);
    void ShiftDownToRoadSpeed();
    void SelectDirection(bool reverse);
    /// From the wheels to the engine; 0 for a gear that the record has lost.
    float TotalRatio(int gear) const;

    // In realistic_chassis.cpp.
    void ApplySteering(float dt);
    void ApplyFootBrake();
    void ApplyHandbrake();
    void ApplyTractionControl();
    void ApplyAbs();
    void ApplyAntiRollBars();
    void ApplyAerodynamics();

    engine::Ref<RealisticCarData> data;

    int currentGear = 1;
    float clutch = 1;  ///< 0 is open, 1 closed.
    float currentEngineRPM = 0;
    float normalizedEngineRPM = 0;
    float currentSpeed = 0;
    float averageWheelRPM = 0;
    float averageWheelSlip = 0;
    float steeringAngle = 0;
    float brakeForce = 0;
    float handbrakeForce = 0;
    float torqueMultiplier = 1;
    bool isHandbrakeActive = false;
    bool isNeutral = false;
    bool inCutoff = false;
    bool isReverseGear = false;
    bool isStopped = false;
    bool allPowerWheelsGrounded = true;
    float gearShiftDelay = 0;  ///< Seconds left, as is the next.
    float cutoffTimer = 0;

    float steer = 0;
    float throttle = 0;
    float brake = 0;
    float originalThrottle = 0;  ///< What the driver pressed, as is the next.
    float originalBrake = 0;

    WheelList powerWheels;
    WheelList handBrakeWheels;
    WheelList rearWheels;
    WheelList frontWheels;
    WheelList rightWheels;
    WheelList leftWheels;
    WheelList steeringWheels;
    WheelList allWheels;
    engine::Ref<engine::Rigidbody> carRigidbody;
    engine::Ref<CarTools> carTools;
};

}
