#pragma once

#include <vector>

#include "tools/art/models/model.h"

namespace art {

// The meshes that the templates in data/templates/city place and give colliders. Unless it says otherwise, each
// stands on the origin and shows its front to +z. docs/city.md has the plan that their sizes follow.

/// Streets, pavements, the square, the parks and the edge.
std::vector<Node> GroundPieces();
/// Each is a mesh NAME, which a box encloses, and a mesh NAMERoof of all that stands on top of it.
std::vector<Node> Buildings();
std::vector<Node> Landmarks();
/// Trees, lamps, benches, stalls and fountains.
std::vector<Node> Furniture();
/// Ramps, slopes and loose things. The loose things are centred on the origin.
std::vector<Node> Playthings();
/// The land and the sea beyond the edge, and clouds.
std::vector<Node> Scenery();

}
