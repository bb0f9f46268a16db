#pragma once

#include <cstdint>

namespace engine {

/// Pseudo-random numbers that depend on the seed alone, on every platform (SplitMix64).
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    /// Uniform, both ends included.
    float Range(float min, float max) {
        constexpr float Steps = (1 << 24) - 1;
        const float t = static_cast<float>(Next() >> 40) / Steps;
        return t == 1 ? max : min + (max - min) * t;
    }

    /// Uniform in 0 to count - 1; 0 if the count is 0.
    std::size_t Index(std::size_t count) { return count == 0 ? 0 : Next() % count; }

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

private:
    std::uint64_t state;
};

/// The generator of the running world.
RandomGenerator& Random();

}
