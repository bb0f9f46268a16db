#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine::physics {

/// In an object's local units. Nothing in the world is this large or this far out from its object, and near the limit
/// of a float a resized object's pose overflows.
constexpr float LongestLength = 10000;

/// Keeps values that would wreck the simulation away from a component. Since most are written in every step, a
/// quantity is complained about once, and not again until it has had a good value. Names must be literals.
class ValueGuard {
public:
    explicit ValueGuard(const Component& guarded) : component(guarded) {}

    bool Finite(std::string_view name, float value) { return Check(name, std::isfinite(value), "finite"); }
    bool Finite(std::string_view name, Vector3 value) { return Check(name, IsFinite(value), "finite"); }
    bool Positive(std::string_view name, float value) { return Check(name, IsPositive(value), "finite and positive"); }
    bool NotNegative(std::string_view name, float value) {
        return Check(name, std::isfinite(value) && value >= 0, "finite and not negative");
    }

    bool Length(std::string_view name, float value) {
        return Check(name, IsPositive(value) && value <= LongestLength, "finite and positive, and no more than 10000");
    }
    bool Offset(std::string_view name, Vector3 value) {
        const bool isGood = IsFinite(value) && glm::all(glm::lessThanEqual(glm::abs(value), Vector3(LongestLength)));
        return Check(name, isGood, "finite, and no more than 10000 out on any axis");
    }

    bool Check(std::string_view name, bool isGood, std::string_view demand) {
        if (!isGood || !refused.empty()) Note(name, isGood, demand);
        return isGood;
    }

private:
    static bool IsPositive(float value) { return std::isfinite(value) && value > 0; }

    void Note(std::string_view name, bool isGood, std::string_view demand);

    const Component& component;
    std::vector<std::string_view> refused;
};

}
