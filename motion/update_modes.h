#pragma once

#include "engine/core/component.h"
#include "engine/core/type_builder.h"

// Data may give a mode as a number, and the two families count their phases in different orders.

namespace Logic::Global {

enum class UpdateMode { Update, LateUpdate, FixedUpdate };
void Describe(engine::EnumBuilder<UpdateMode>& type);

}

namespace Tolmark::Tools {

enum class TransformUpdateMode { Update, FixedUpdate, LateUpdate };
void Describe(engine::EnumBuilder<TransformUpdateMode>& type);

}

namespace motion {

/// A component that advances in the one phase that its data names.
template <class Mode>
class PhasedComponent : public engine::Component {
private:
    virtual bool AdvancesIn(Mode phase) const = 0;
    virtual void Advance(float dt) = 0;

    void OnFixedStep(float dt) final { Run(Mode::FixedUpdate, dt); }
    void OnFrame(float dt) final { Run(Mode::Update, dt); }
    void OnAfterFrame(float dt) final { Run(Mode::LateUpdate, dt); }

    void Run(Mode phase, float dt) {
        if (AdvancesIn(phase)) Advance(dt);
    }
};

}
