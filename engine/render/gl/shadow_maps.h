#pragma once

#include "engine/render/gl/frame.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/scene_geometry.h"

namespace engine::gl {

/// The sun's shadows, in two layers of one texture so that a pixel needs one look-up. The near map follows the
/// camera, and holds all that casts a shadow: a copy of what stands still, drawn when the map moves or one of those
/// does, with the rest drawn over it in every frame. The far map covers the static scene and is drawn only when that
/// changes.
///
/// A map is a plan of the ground: a texel is the sunbeam that strikes y = 0 there, and holds the greatest height at
/// which that beam is stopped. Level ground thus needs no bias, and walls along the axes cast straight edges.
class ShadowMaps {
public:
    ShadowMaps();

    /// Leaves one of its framebuffers bound.
    void Draw(const Frame& frame, const SceneGeometry& geometry);
    /// Binds the texture, and tells the program in use how to read it.
    void Offer(const Program& reader) const;

private:
    struct Map {
        float TexelSize() const { return range / static_cast<float>(side); }

        Framebuffer framebuffer;
        int side = 0;    ///< Texels, from the corner of its layer.
        Vector2 center;  ///< On the ground.
        float range = 0;
    };

    /// Texels of a map, from the lowest corner to past the highest.
    struct TexelBox {
        bool IsEmpty() const { return low.x >= high.x || low.y >= high.y; }
        bool Overlaps(const TexelBox& other) const;
        TexelBox Including(const TexelBox& other) const;

        glm::ivec2 low{0};
        glm::ivec2 high{0};
    };
    /// A caster that stood still when the near map's copy was drawn, and the update since which it had.
    struct StillCaster {
        ObjectId source;
        std::uint64_t stillSince;
    };
    /// Draws into the map's framebuffer, or one of the same size, for as long as it lasts.
    class Drawing;

    void Allocate(int nearSide, int farSide);
    /// From the world to the map's clip space.
    Matrix ToMap(const Map& map) const;
    /// Whether the casters in the near map's copy are all still there and as they were, and no other has come to rest.
    bool IsCopyCurrent(const SceneGeometry& geometry) const;
    bool IsInCopy(const Drawable& single) const;
    /// Draws the near map's copy of what stands still.
    void DrawNearCopy(const SceneGeometry& geometry);
    void AddNearChange(TexelBox box);
    /// The scale and the offset that take a point of the ground to the texture.
    Vector4 GroundToTexture(const Map& map) const;

    Program program;
    TextureName texture;
    float textureSide = 0;
    Vector3 towardSun;
    Matrix worldToPlan;  ///< To x and z on the ground, and a depth of 0 to 1.
    Map near;
    Map far;
    std::uint64_t farRevision = 0;

    /// Where the near map was when its static casters were last drawn.
    struct NearKey {
        bool operator==(const NearKey&) const = default;

        Vector2 center;
        float range;
        Vector3 towardSun;
        std::uint64_t revision;
    };
    struct {
        TextureName texture;
        Framebuffer framebuffer;
    } nearCopy;
    NearKey drawnNear{};
    /// By source.
    std::vector<StillCaster> stillCasters;
    /// Where the near map may differ from its copy; apart, so that casters far from each other make no large box.
    std::vector<TexelBox> nearChanges;
};

}
