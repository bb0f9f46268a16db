#pragma once

#include <memory>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {

/// How a mesh takes the light.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    std::unique_ptr<Material> Copy() const;

    // The colour properties are "baseColor" and "emissiveColor"; any other name throws `ArgumentError`.
    Color GetColor(std::string_view property) const { return this->*FindColor(property); }
    void SetColor(std::string_view property, Color value) { this->*FindColor(property) = value; }

    Color baseColor = White;      ///< Multiplies the colours of the vertices.
    Color emissiveColor = Black;  ///< Is added, whatever the light.
    bool isTransparent = false;   ///< Blends by alpha, and casts no shadow.

private:
    static Color Material::*FindColor(std::string_view property);
};

}
