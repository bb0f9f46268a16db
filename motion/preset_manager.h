#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Logic::Global {

/// A component that works from a list of presets which can change at run time.
template <class TPreset>
class IPresetManager {
public:
    virtual const std::vector<engine::Ref<TPreset>>& Presets() const = 0;
    virtual void AddPreset(engine::Ref<TPreset> preset) = 0;
    virtual void RemovePreset(engine::Ref<TPreset> preset) = 0;
    virtual void RemoveAllPresets() = 0;

protected:
    ~IPresetManager() = default;
};

}
