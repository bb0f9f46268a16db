#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/art/models/shapes/shape.h"

namespace art {

struct Material {
    std::string name = "Plain";      ///< Nodes of one model share the material of that name.
    Colour colour = palette::White;  ///< Multiplies the colours of the faces.
};

/// A part of a model. Its mesh takes its name.
struct Node {
    std::string name;
    Shape shape;
    vec3 position{0};    ///< In the parent's space.
    std::string parent;  ///< An earlier node, or empty at the top.
    Material material;
};

/// How far a node is from its rest.
struct JointPose {
    vec3 degrees{0};
    vec3 offset{0};
};

/// By node name; a node that is left out rests.
using Pose = std::map<std::string, JointPose>;

/// A looping animation.
struct Clip {
    std::string name;
    float seconds = 1;
    std::function<Pose(float phase)> pose;  ///< The phase runs from 0 to 2 pi.
};

struct Model {
    std::vector<Node> nodes;
    std::vector<Clip> clips;
};

/// Writes binary glTF, whose x is the game's -x. Throws if the file cannot be written.
void WriteModel(const Model& model, const std::filesystem::path& file);

}
