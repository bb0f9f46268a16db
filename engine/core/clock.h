#pragma once

#include <cstdint>

namespace engine {

/// Game time, real time and the fixed step, in seconds.
class Clock {
public:
    /// Game time stops counting a frame here, so that fixed steps cannot spiral.
    static constexpr double LongestFrame = 1.0 / 3;

    double Now() const { return now; }
    double UnscaledNow() const { return unscaledNow; }
    /// The game time of this frame or, during a fixed step, the step.
    float Delta() const { return isInFixedStep ? fixedStep : delta; }
    float UnscaledDelta() const { return unscaledDelta; }

    float Scale() const { return scale; }
    void SetScale(float value);
    float FixedStep() const { return fixedStep; }
    void SetFixedStep(float value);
    /// Frames a second that the window's loop aims for; 0 or less means as many as it can.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value; }

    std::uint64_t FrameCount() const { return frameCount; }
    std::uint64_t StepCount() const { return stepCount; }
    bool IsInFixedStep() const { return isInFixedStep; }
    /// How far the frame has run into the step to come, 0 to 1.
    float StepBlend() const;

private:
    friend class World;

    void BeginFrame(double seconds);
    /// False once no further step is due in this frame.
    bool BeginStep();

    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    int targetFrameRate = 60;
    std::uint64_t frameCount = 0;
    std::uint64_t stepCount = 0;
    bool isInFixedStep = false;
};

/// The clock of the running world.
Clock& Time();

}
