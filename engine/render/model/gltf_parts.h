#pragma once

#include <memory>

#include <tiny_gltf.h>

#include "engine/animation/animation_clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// Turns the parts of a glTF file, which is right-handed and holds linear colours, into the engine's.
namespace engine {

std::unique_ptr<Mesh> ReadMesh(const tinygltf::Model& model, const tinygltf::Primitive& primitive);
std::unique_ptr<Material> ReadMaterial(const tinygltf::Material& source);
std::unique_ptr<AnimationClip> ReadClip(const tinygltf::Model& model, const tinygltf::Animation& animation);
JointPose ReadPlacement(const tinygltf::Node& node);

}
