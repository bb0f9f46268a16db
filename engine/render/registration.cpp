/*
 * Registers the render assets and components, after the animation types, and ties the picture and
 * model file endings to their import functions.
 */
#include "engine/render/registration.h"

#include "engine/animation/registration.h"
#include "engine/assets/asset_store.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/model_importer.h"
#include "engine/render/occluder.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

std::unique_ptr<Asset> ImportTexture(const std::filesystem::path& file, const std::string& /*key*/) {
    std::unique_ptr<Texture> texture = Texture::Load(file);
    // `Texture::Load` returns null for an image it cannot decode, but throws `std::system_error`
    // itself when the file cannot be read; only the former needs turning into an error here.
    if (!texture) throw DataError("the image cannot be decoded, or is too large");
    return texture;
}

}

void RegisterRenderTypes() {
    RegisterAnimationTypes();
    RegisterTypes<Texture, Mesh, Material, QualityLevels>();
    RegisterTypes<Camera, Environment, MeshFilter, MeshRenderer, Occluder, ParticleSystem, TrailRenderer>();
    AssetStore::RegisterImporter(".png", ImportTexture);
    AssetStore::RegisterImporter(".glb", ImportModel);
}

}
