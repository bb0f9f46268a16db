#pragma once

#include <cmath>
#include <vector>

#include "engine/render/view.h"

namespace engine {

/// A coarse picture of how near the solid boxes in view come, for leaving out what lies wholly behind them.
///
/// It errs only one way: a box counts for a cell only where it covers the whole cell, at its farthest point there, and
/// what is tested counts at its nearest. A thing that it hides is thus hidden at every pixel of the full picture.
class OcclusionBuffer {
public:
    /// Empties it, for a view. The cells are square, about `width` across the picture.
    void Begin(const View& view, int width);

    /// `box` takes the cube from -1 to 1 onto a solid box in the world. A box around the eye hides nothing.
    void AddBox(const Matrix& box);

    /// Whether all of it lies behind the boxes added.
    bool Hides(const Bounds& bounds) const;

    int Width() const { return width; }
    int Height() const { return height; }

private:
    /// A function of the position on the picture, linear in x and y; over a cell it ranges by `Reach` either way.
    struct Plane {
        float Lowest(glm::vec2 cell, glm::vec2 half) const { return At(cell) - Reach(half); }
        float At(glm::vec2 point) const { return x * point.x + y * point.y + constant; }
        float Reach(glm::vec2 half) const { return std::abs(x) * half.x + std::abs(y) * half.y; }

        float x, y, constant;
    };
    struct Point {
        float x, y;  ///< On the picture, from -1 to 1.
        float nearness;
    };

    float DepthOf(Vector3 point) const { return glm::dot(point - eye, forward); }
    Point Project(Vector3 point) const;

    Vector3 eye, right, up, forward;
    Vector2 halfSize{1};
    float nearClip = 1;
    int width = 0;
    int height = 0;
    /// For each cell, from the bottom left: one over the depth of the nearest box that covers all of it, or 0.
    std::vector<float> nearness;
    // Kept between boxes.
    std::vector<Plane> faces;
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> hull;
    std::vector<Plane> edges;
};

}
