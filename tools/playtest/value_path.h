#pragma once

#include <string_view>

#include "engine/assets/value_json.h"

/// A path starts with a component type ("CarController") or with an object ("/Hud/Gauge"). Each further step, after a
/// dot, is a field, a list index, a vector's x, y or z, or a component type. A path that leads nowhere throws.
namespace playtest {

engine::Json ReadPath(std::string_view path);
/// Goes through the setter if there is one. The last step may also be a method of one parameter.
void WritePath(std::string_view path, const engine::Json& json);
/// The last step is a method without parameters.
void CallPath(std::string_view path);
/// The object or component at the path's end.
engine::Object& FindPath(std::string_view path);

}
