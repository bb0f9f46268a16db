#pragma once

#include <cstdint>

namespace engine {

// The names of the layers, and every layer after these two, are listed in data/layers.json.
constexpr int DefaultLayer = 0;
constexpr int IgnoreCastsLayer = 1;
constexpr int LayerCount = 32;

struct LayerMask {
    std::uint32_t bits = 0;

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

constexpr LayerMask AllLayers{~0u};
constexpr LayerMask DefaultCastLayers{~(1u << IgnoreCastsLayer)};

}
