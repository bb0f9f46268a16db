/*
 * Calls the components of one phase in a fixed order while they may join or leave. Each component
 * stores its own index here, so leaving needs no search. Changes just mark the list untidy; the
 * next run compacts and sorts it before calling anything.
 */
#include "engine/core/phase_list.h"

#include <algorithm>
#include <tuple>

namespace engine {

std::int32_t& PhaseList::IndexOf(Component& component) const {
    return component.phaseIndices[static_cast<std::size_t>(phase)];
}

void PhaseList::Add(Component& component) {
    if (IndexOf(component) != Component::NotListed) return;
    IndexOf(component) = static_cast<std::int32_t>(components.size());
    components.push_back(&component);
    isUntidy = true;
}

void PhaseList::Remove(Component& component) {
    if (IndexOf(component) < 0) return;
    // Erasing would shift the entries under a run in progress and spoil the stored indices.
    components[std::exchange(IndexOf(component), Component::NotListed)] = nullptr;
    isUntidy = true;
}

void PhaseList::Tidy() {
    // Nulls must go first, since the comparison follows the pointers.
    std::erase(components, nullptr);
    std::sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
        return std::tie(a->order, a->creationIndex) < std::tie(b->order, b->creationIndex);
    });
    std::int32_t index = 0;
    for (Component* component : components) IndexOf(*component) = index++;
}

template <class Call>
void PhaseList::CallEach(Call call) {
    // The count is taken once, so additions wait; indexing survives a reallocation by Add.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) Guarded(component, [=] { call(*component); });
    }
}

void PhaseList::Run(float dt) {
    // The flag is cleared before the calls, so that changes they make are tidied next time.
    if (std::exchange(isUntidy, false)) Tidy();
    switch (phase) {
        case Phase::FixedStep: return CallEach([dt](Component& each) { each.OnFixedStep(dt); });
        case Phase::Frame: return CallEach([dt](Component& each) { each.OnFrame(dt); });
        case Phase::AfterFrame: return CallEach([dt](Component& each) { each.OnAfterFrame(dt); });
    }
}

}
