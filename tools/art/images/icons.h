#pragma once

#include <string_view>
#include <vector>

#include "tools/art/images/shape.h"

namespace art::flat {

struct Icon {
    std::string_view name;
    Shape shape;
};

/// For menus and panels.
std::vector<Icon> MenuIcons();

/// For the controls of the player and the vehicles.
std::vector<Icon> HudIcons();

}
