#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tools/art/models/shapes/colour.h"

namespace art {

using glm::vec2;
using glm::vec3;

/// Degrees, applied about z, then x, then y, as everywhere in the game.
glm::quat FromEuler(vec3 degrees);

/// A value from 0 to 1 that looks random and depends only on the place.
float Scatter(vec3 place);

/// A convex polygon of one colour.
struct Face {
    std::vector<vec3> corners;  ///< Clockwise, seen from outside.
    Colour colour = palette::White;

    vec3 Normal() const;
    vec3 Centre() const;

    /// A point of a quadrilateral: u runs from the first corner to the second, v from the first to the last.
    vec3 At(float u, float v) const;
    /// The part of a quadrilateral between two of its (u, v) points.
    Face Part(vec2 from, vec2 to) const;
};

/// Flat-shaded faces in game space: x right, y up, z forward, metres.
struct Shape {
    std::vector<Face> faces;

    Shape& operator+=(const Shape& other);

    Shape Moved(vec3 offset) const;
    Shape Turned(vec3 degrees) const;
    Shape Scaled(vec3 factors) const;
    /// With its mirror image in x.
    Shape Paired() const;
    /// Repeated evenly round the y axis.
    Shape Around(int count) const;
    /// Repeated along `step`, with the middle of the row where the shape was.
    Shape Row(int count, vec3 step) const;

    Shape Painted(Colour colour, const std::function<bool(const Face&)>& where) const;
    /// Every face lighter or darker by up to this share.
    Shape Speckled(float amount) const;
    /// Every corner displaced by up to this distance along each axis; corners that met still meet.
    Shape Roughened(float distance) const;
    /// Quadrilaterals cut into cells whose sides are about this long.
    Shape Tessellated(float cell) const;
    /// Without the faces that look exactly this way, for a side that is never seen.
    Shape Without(vec3 facing) const;
};

Shape operator+(Shape left, const Shape& right);

}
