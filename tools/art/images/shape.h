#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

/// Flat shapes as signed distances. A picture spans -12 to 12 both ways, y up; angles are degrees, counter-clockwise
/// from the x axis.
namespace art::flat {

using Point = glm::vec2;

inline constexpr float HalfSpan = 12;
inline constexpr float PenWidth = 2.2f;

struct Shape {
    std::function<float(Point)> distance;  ///< Negative inside.

    Shape Moved(Point by) const;
    Shape Turned(float degrees) const;
    Shape Scaled(float factor) const;
    Shape Grown(float by) const;
    /// Left and right exchanged.
    Shape Flipped() const;
    /// The shape together with its flipped self.
    Shape Mirrored() const;
    /// That many copies, evenly turned about the origin.
    Shape Around(int count) const;
    Shape Outline(float width = PenWidth) const;
};

Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);

/// `front` over `back`, with a gap between the two.
Shape Over(const Shape& front, const Shape& back);

Point Polar(float radius, float degrees);

Shape Disc(Point center, float radius);
Shape Box(Point center, Point halfSize, float cornerRadius);
Shape Stroke(std::vector<Point> points, float width = PenWidth);
Shape Arc(Point center, float radius, float fromDegrees, float toDegrees, float width = PenWidth);
/// Grown a little, which rounds its corners.
Shape Polygon(std::vector<Point> corners, float rounding = 0.8f);

}
