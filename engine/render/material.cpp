/*
 * Registers the fields of a material, copies it, and turns a property's name into a member
 * pointer, so that reading and writing a colour share one lookup.
 */
#include "engine/render/material.h"

#include <fmt/core.h>

#include "engine/core/type_builder.h"

namespace engine {

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("baseColor", &Material::baseColor)
        .Field("emissiveColor", &Material::emissiveColor)
        .Field("isTransparent", &Material::isTransparent);
}

// A field added to the class must be copied here as well, or the copy would hold its default.
std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->SetName(Name());
    copy->baseColor = baseColor;
    copy->emissiveColor = emissiveColor;
    copy->isTransparent = isTransparent;
    return copy;
}

Color Material::*Material::FindColor(std::string_view property) {
    if (property == "baseColor") return &Material::baseColor;
    if (property == "emissiveColor") return &Material::emissiveColor;
    throw ArgumentError(fmt::format("A material has no colour \"{}\".", property));
}

}
