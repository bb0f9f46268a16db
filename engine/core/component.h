#pragma once

#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Transform;

/// The calls that a component gets again and again.
enum class Phase : std::uint8_t { FixedStep, Frame, AfterFrame };
constexpr std::size_t PhaseCount = 3;

/// Behaviour on a scene object. A failure in any hook costs that call and one log line.
///
/// A constructor sets defaults and nothing else: templates hold components that never come to life.
class Component : public Object {
public:
    using Family = Component;

    static void Describe(TypeBuilder<Component>& type);

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    /// The owner's name.
    const std::string& Name() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Runs the routine up to its first wait. It stops when the owner is deactivated or this component is destroyed,
    /// but not when the component is merely disabled. On an inactive object it is refused with an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Lower comes first, in creation and in every phase.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when the owner is first active, even if the component is disabled. All references are resolved by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first phase in which the component is enabled.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Whatever is destroyed together with this component can still be reached.
    virtual void OnDestroy() {}

private:
    friend class PhaseList;
    friend class SceneObject;
    friend class World;

    // A component that does not override a phase lands here once, and is then dropped from that phase for good.
    virtual void OnFixedStep(float /*dt*/) { LeavePhase(Phase::FixedStep); }
    virtual void OnFrame(float /*dt*/) { LeavePhase(Phase::Frame); }
    virtual void OnAfterFrame(float /*dt*/) { LeavePhase(Phase::AfterFrame); }

    /// Makes whichever of the create, enable and disable calls are due.
    void Refresh();
    void RunFirstFrame();
    void RunDestroy();
    void JoinPhases();
    void LeavePhase(Phase phase);

    static constexpr std::int32_t NotListed = -1;
    static constexpr std::int32_t NeverListed = -2;

    SceneObject* owner = nullptr;
    std::uint64_t creationIndex = 0;  ///< 0 until it is created.
    int order = 0;
    std::array<std::int32_t, PhaseCount> phaseIndices{NotListed, NotListed, NotListed};
    bool enabled = true;
    bool isRunning = false;
    bool hadFirstFrame = false;
    bool hasRoutines = false;
    bool isDying = false;
};

}
