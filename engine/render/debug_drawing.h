#pragma once

#include <vector>

#include "engine/render/effect_geometry.h"

namespace engine {

/// Shapes in world space that show what components are doing. Only tools ask for them.
class DebugDrawing {
public:
    /// Asks every `DebugDrawable` on an active object.
    static DebugDrawing Gather();

    void Line(Vector3 from, Vector3 to, Color color);
    void Sphere(Vector3 center, float radius, Color color);
    void WireSphere(Vector3 center, float radius, Color color);
    /// The box lies along the axes of the space that the matrix takes to the world.
    void WireBox(Vector3 center, Vector3 size, Color color, const Matrix& space = Matrix());

    const std::vector<EffectVertex>& Lines() const { return lines; }
    const std::vector<EffectVertex>& Triangles() const { return triangles; }

private:
    std::vector<EffectVertex> lines;
    std::vector<EffectVertex> triangles;
};

/// For components that have something to show.
class DebugDrawable {
public:
    virtual void OnDrawDebug(DebugDrawing& drawing) = 0;

protected:
    ~DebugDrawable() = default;
};

}
