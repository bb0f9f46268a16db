#pragma once

#include <vector>

#include "engine/core/listed_component.h"
#include "engine/render/effect_geometry.h"

namespace engine {

/// Leaves a fading ribbon behind its object, flat across the object's y, as a tyre does. Disabling it clears that.
class TrailRenderer final : public ListedComponent<TrailRenderer> {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    bool Emitting() const { return emitting; }
    /// The ribbon has a gap for as long as this is off.
    void SetEmitting(bool value) { emitting = value; }
    int PointCount() const { return static_cast<int>(points.size()); }

    void AddTriangles(std::vector<EffectVertex>& triangles) const;

private:
    struct Point {
        Vector3 position;
        Vector3 up;  ///< As long as half the ribbon is wide.
        double time;
        bool joinsPrevious;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnAfterFrame(float dt) override;

    /// From the point to the ribbon's right edge.
    Vector3 SideAt(std::size_t index) const;

    bool emitting = true;
    float lifetime = 5;  ///< Seconds of game time.
    float width = 0.2f;
    float spacing = 0.5f;  ///< Metres between points.
    Color color = White;

    std::vector<Point> points;  ///< The oldest first. While a ribbon is being laid, the last one follows the object.
    bool isLaying = false;
};

}
