#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace Logic::Global {

/// Keeps data assets loaded for as long as its scene runs.
class SOReference final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SOReference>& type) { type.Field("assets", &SOReference::assets); }

private:
    std::vector<engine::Ref<engine::Asset>> assets;
};

}
