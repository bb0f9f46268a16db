#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The components that take part in one phase, by execution order and then in order of creation.
class PhaseList {
public:
    explicit PhaseList(Phase listed) : phase(listed) {}

    /// One that is added during a run takes part from the next.
    void Add(Component& component);
    void Remove(Component& component);
    void Run(float dt);

private:
    std::int32_t& IndexOf(Component& component) const;
    void Tidy();

    template <class Call>
    void CallEach(Call call);

    Phase phase;
    std::vector<Component*> components;  ///< Holds null in place of one that has left, until the next run.
    bool isUntidy = false;
};

}
