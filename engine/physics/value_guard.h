#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine::physics {

/// Keeps values that would wreck the simulation away from a component. Since most are written in every step, a
/// quantity is complained about once, and not again until it has had a good value. Names must be literals.
class ValueGuard {
public:
    explicit ValueGuard(const Component& guarded) : component(guarded) {}

    bool Finite(std::string_view name, float value) { return Check(name, std::isfinite(value), "finite"); }
    bool Finite(std::string_view name, Vector3 value) { return Check(name, IsFinite(value), "finite"); }
    bool Positive(std::string_view name, float value) {
        return Check(name, std::isfinite(value) && value > 0, "finite and positive");
    }
    bool NotNegative(std::string_view name, float value) {
        return Check(name, std::isfinite(value) && value >= 0, "finite and not negative");
    }

    bool Check(std::string_view name, bool isGood, std::string_view demand) {
        if (!isGood || !refused.empty()) Note(name, isGood, demand);
        return isGood;
    }

private:
    void Note(std::string_view name, bool isGood, std::string_view demand);

    const Component& component;
    std::vector<std::string_view> refused;
};

}
