/*
 * Remembers which quantities were last refused: a bad value is logged only when its name joins the
 * list, and a good one strikes it off.
 */
#include "engine/physics/value_guard.h"

#include <algorithm>

namespace engine::physics {

void ValueGuard::Note(std::string_view name, bool isGood, std::string_view demand) {
    if (isGood) {
        std::erase(refused, name);
    } else if (std::ranges::find(refused, name) == refused.end()) {
        refused.push_back(name);
        LogError("The {} of {} \"{}\" must be {}.", name, SimpleTypeName(typeid(component)), component.Name(), demand);
    }
}

}
