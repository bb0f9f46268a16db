/*
 * Drives a component through its life from a single place, `Refresh`, which compares what should
 * run with what does run and makes the hook calls that are due. A newly enabled component waits in
 * the world's `awaitingFirstFrame`; `RunFirstFrame` then enters it into the phases. Later enabling
 * joins them directly, and disabling leaves them.
 */
#include "engine/core/component.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::enabled, &Component::SetEnabled);
}

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner ? owner->Name() : Object::Name();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActiveInHierarchy()) {
        LogError("A routine cannot start on the inactive object \"{}\".", Name());
        return {};
    }
    hasRoutines = true;
    return std::move(routine).Start(Id());
}

void Component::StopAllRoutines() {
    // The flag spares components without routines a search through the scheduler.
    if (std::exchange(hasRoutines, false)) World::Current().GetScheduler().StopRoutinesOf(Id());
}

void Component::Refresh() {
    World& world = World::Current();
    if (creationIndex == 0 && !isDying && owner->IsActiveInHierarchy()) {
        // Set before the hook runs, so that a `Refresh` from within `OnCreate` does not create the
        // component twice.
        creationIndex = ++world.createdComponents;
        order = ExecutionOrder();
        Guarded(this, [this] { OnCreate(); });
    }
    if (!owner->IsActiveInHierarchy()) StopAllRoutines();

    // Read only now: the create call may have switched the component or its owner off.
    const bool shouldRun = enabled && !isDying && owner->IsActiveInHierarchy();
    if (shouldRun == isRunning) return;
    // Also set before the hooks: one that switches the component on or off starts a nested
    // `Refresh`, which must see the current state.
    isRunning = shouldRun;
    if (isRunning) {
        if (hadFirstFrame) {
            JoinPhases();
        } else {
            world.awaitingFirstFrame.push_back(Id());
        }
        Guarded(this, [this] { OnEnable(); });
    } else {
        for (PhaseList& phase : world.phases) phase.Remove(*this);
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::RunFirstFrame() {
    // A component switched off before its first frame keeps the flag clear and queues again when
    // enabled. If it is queued twice, the second entry does nothing.
    if (!isRunning || std::exchange(hadFirstFrame, true)) return;
    JoinPhases();
    Guarded(this, [this] { OnFirstFrame(); });
}

void Component::RunDestroy() {
    if (creationIndex != 0) Guarded(this, [this] { OnDestroy(); });
}

void Component::JoinPhases() {
    for (PhaseList& phase : World::Current().phases) phase.Add(*this);
}

void Component::LeavePhase(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    World::Current().phases[index].Remove(*this);
    // Unlike `NotListed`, this mark records that the hook is not overridden.
    phaseIndices[index] = NeverListed;
}

}
