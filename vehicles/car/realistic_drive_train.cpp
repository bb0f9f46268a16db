// The realistic strategy's engine, clutch and gearbox.

#include <functional>

#include "engine/core/transform.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "vehicles/vehicle_math.h"

namespace Logic::Vehicle::Car {

namespace {

// 60 minutes in an hour over 1000 metres in a kilometre.
constexpr float KmhPerMetrePerMinute = 0.06f;

/// 0 if there are no wheels.
template <class Measure>
float Mean(const WheelList& wheels, Measure measure) {
    float sum = 0;
    for (const auto& wheel : wheels) sum += std::invoke(measure, *wheel);
    // An empty list divides 0 by 0, which is not finite.
    return FiniteOrZero(sum / static_cast<float>(wheels.size()));
}

/// What is left is never more than the record's full length, so that an absurd one ends when it is mended.
float CountDown(float left, float length, float dt) {
    // With 5 s left, a length of 0.5 and a step of 0.02, the result is 0.48. It may drop below
    // zero, so callers test for more than zero.
    return std::min(left, FiniteOrZero(length)) - dt;
}

}

void RealisticCarStrategy::UpdateVehicleStats(float dt) {
    currentSpeed = RoadSpeed(*carRigidbody);
    isStopped = currentSpeed < stopSpeed;
    // During a cut neither the throttle nor the wheels affect the engine's speed.
    inCutoff ? ContinueCutoff(dt) : UpdateEngineSpeed(dt);
    getEngineRPM(currentEngineRPM);
    getSpeed(currentSpeed);
}

void RealisticCarStrategy::ContinueCutoff(float dt) {
    if (cutoffTimer > 0) {
        cutoffTimer = CountDown(cutoffTimer, data->cutoffTimer, dt);
        // By default the engine heads for 6800 - 1000 = 5800 rpm.
        currentEngineRPM = Ease(currentEngineRPM, data->cutoffRPM - data->cutoffRPMOffset, data->rpmRate, dt);
    } else {
        // This step just ends the cut; the engine follows the wheels or the throttle again from
        // the next.
        inCutoff = false;
        cutoffStatus(false);
    }
}

void RealisticCarStrategy::UpdateEngineSpeed(float dt) {
    const RealisticCarData& tuning = *data;
    averageWheelRPM = Mean(powerWheels, &engine::WheelCollider::Rpm);
    const bool revsFreely = !allPowerWheelsGrounded || isNeutral;
    // In first gear the total ratio is 3.83 * 3.56 = 13.63, so wheels at 300 rpm ask for about
    // 4090. The absolute value is needed because reverse has a negative ratio and wheels can turn
    // backward.
    const float asked =
        revsFreely ? tuning.maxEngineRPM * throttle : std::abs(averageWheelRPM * TotalRatio(currentGear));
    // The clutch stays at 0 from Shift until the delay is over.
    const float target = clutch > 0 ? std::max(asked, tuning.minEngineRPM) : tuning.gearShiftingRPM;

    currentEngineRPM = Ease(currentEngineRPM, target, tuning.rpmRate, dt);
    currentEngineRPM = FiniteOrZero(engine::Clamp(currentEngineRPM, tuning.minEngineRPM, tuning.maxEngineRPM));
    normalizedEngineRPM = FiniteOrZero(engine::InverseLerp(tuning.minEngineRPM, tuning.maxEngineRPM, currentEngineRPM));

    if (currentEngineRPM >= tuning.cutoffRPM) {
        inCutoff = true;
        cutoffTimer = FiniteOrZero(tuning.cutoffTimer);
        cutoffStatus(true);
    }
}

void RealisticCarStrategy::ApplyMotorTorque() {
    const RealisticCarData& tuning = *data;
    const float ratio = TotalRatio(currentGear);
    const float engineTorque = tuning.torqueCurve.Evaluate(normalizedEngineRPM) * tuning.maxEngineTorque * clutch;
    // At full throttle in first gear, with the curve at 1 and the clutch closed, each driven wheel
    // gets 400 * 13.63, about 5454 N m. The negative ratio of reverse turns the same formula into
    // a backward push.
    const float torque = isNeutral ? 0 : throttle * engineTorque * ratio * torqueMultiplier;
    // About 513 rpm in first gear. A ratio of 0 makes it infinite and the pace 0, which does no
    // harm as the torque is then 0 too.
    const float topWheelRpm = tuning.maxEngineRPM / ratio;

    for (const auto& wheel : powerWheels) {
        const float pace = std::abs(wheel->Rpm() / topWheelRpm);
        // A pace of 1.1 leaves 1 - (1.54 - 1) = 0.46 of the torque, and beyond about 1.43 nothing
        // is left.
        const float share = pace <= 1 ? 1 : engine::Clamp01(1 - (pace * tuning.excessiveTorqueReductionFactor - 1));
        wheel->SetMotorTorque(FiniteOrZero(torque * share));
    }
}

void RealisticCarStrategy::UpdateGearbox(float dt) {
    if (gearShiftDelay > 0) {
        gearShiftDelay = CountDown(gearShiftDelay, data->gearShiftDelay, dt);
        // Until the delay ends, the clutch stays open and no other shift is considered.
        return;
    }
    clutch = Ease(clutch, 1, data->clutchEngageSpeed, dt);
    if (data->manualShift || !allPowerWheelsGrounded || isNeutral) return;

    averageWheelSlip = Mean(powerWheels, [](const auto& wheel) { return std::abs(wheel.ForwardSlip()); });
    const bool isMovingForward = glm::dot(carRigidbody->GetTransform().Forward(), carRigidbody->Velocity()) > 0;
    if (!isReverseGear) {
        ChooseForwardGear(isMovingForward);
    } else if (isStopped ? originalBrake == 0 : isMovingForward) {
        // Reverse ends when the car stands with the brake pedal released, or already rolls
        // forward.
        SelectDirection(false);
    } else if (originalBrake == 0 && originalThrottle > 0) {
        // Still rolling backward: the throttle pedal brakes.
        throttle = 0;
        brake = originalThrottle;
        // Skips the assignments below, which would undo the swap.
        return;
    }

    // Comes after the choice of direction, so the pedals swap in the same step. In reverse, a
    // brake pedal at 0.7 becomes a throttle of 0.7 with no brake.
    throttle = isReverseGear ? originalBrake : originalThrottle;
    brake = isReverseGear ? 0 : originalBrake;
}

void RealisticCarStrategy::ChooseForwardGear(bool isMovingForward) {
    const bool isBraking = originalBrake > 0;
    // At a standstill the brake pedal asks for reverse; on the move, rolling backward does.
    if (isStopped ? isBraking : !isMovingForward) return SelectDirection(true);
    if (isStopped) return;

    if (!isBraking) {
        // Spinning wheels raise the engine's speed without the car gaining any, so too much slip
        // holds back the upshift.
        if (currentEngineRPM >= data->shiftUpRPM && currentGear < std::ssize(data->gears) - 1 &&
            averageWheelSlip <= data->gearChangeSlipLimit) {
            Shift(currentGear + 1);
        } else if (currentEngineRPM <= data->shiftDownRPM && currentGear >= 2 && TotalRatio(currentGear - 1) != 0) {
            Shift(currentGear - 1);
        }
    }
    // Also runs under braking, so that the gear follows the car as it slows.
    ShiftDownToRoadSpeed();
}

void RealisticCarStrategy::ShiftDownToRoadSpeed() {
    // A shift made earlier in this step has started the delay, and a second must not follow at
    // once.
    if (gearShiftDelay > 0) return;
    const float circumference = Mean(powerWheels, &engine::WheelCollider::Radius) * 2 * engine::Pi;
    const auto lowestSpeed = [&](int gear) {
        // Second gear at 2300 rpm turns wheels of radius 0.3 at about 274 rpm, or 31 km/h. Third
        // needs about 44, so at 35 km/h third drops to second.
        return circumference * (data->shiftDownRPM / TotalRatio(gear)) * KmhPerMetrePerMinute;
    };

    int gear = currentGear;
    while (gear > 1 && currentSpeed < lowestSpeed(gear)) --gear;
    // Several gears can be skipped in one shift, and a gear without a ratio is not chosen.
    if (gear != currentGear && TotalRatio(gear) != 0) Shift(gear);
}

void RealisticCarStrategy::SelectDirection(bool reverse) {
    Shift(reverse ? 0 : 1);
    // Shift leaves this flag alone, so choosing gear 0 by hand does not swap the pedals.
    isReverseGear = reverse;
}

void RealisticCarStrategy::Shift(int gear) {
    // A refused gear leaves the current one, the clutch and the delay untouched.
    if (gear < 0 || gear >= std::ssize(data->gears)) return engine::LogError("\"{}\" has no gear {}.", Name(), gear);
    currentGear = gear;
    clutch = 0;
    gearShiftDelay = FiniteOrZero(data->gearShiftDelay);
    onGearShift(gear);
}

float RealisticCarStrategy::TotalRatio(int gear) const {
    // A new record may have fewer gears than the one engaged. Negative gears do not get here,
    // since Shift refuses them.
    return gear < std::ssize(data->gears) ? data->gears.at(gear) * data->finalDriveRatio : 0;
}

}
