/*
 * Transforms and recolours lists of flat faces. The Shape methods leave their object alone and
 * return a new shape, except +=, so calls chain and their order matters: a turn after a move also
 * swings the shape round the origin. Corner order carries the outward side of a face, so whatever
 * mirrors a shape must also reverse its corners.
 */
#include "tools/art/models/shapes/shape.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

template <class Move>
Shape WithCorners(Shape shape, Move move) {
    for (Face& face : shape.faces) std::ranges::transform(face.corners, face.corners.begin(), move);
    return shape;
}

}

glm::quat FromEuler(vec3 degrees) {
    const vec3 angles = glm::radians(degrees);
    // The rightmost factor acts first, hence z, x, y.
    return glm::angleAxis(angles.y, vec3(0, 1, 0)) * glm::angleAxis(angles.x, vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, vec3(0, 0, 1));
}

float Scatter(vec3 place) {
    std::uint32_t hash = 0x9e3779b9;
    for (int axis = 0; axis < 3; ++axis) {
        // Places are rounded to steps of 1/97, about a centimetre, so the tiny float differences
        // between corners that should meet seldom matter. Negative steps wrap round in the
        // unsigned cast.
        hash = (hash ^ static_cast<std::uint32_t>(std::lround(place[axis] * 97))) * 0x85ebca6b;
        hash ^= hash >> 15;
    }
    return static_cast<float>(hash & 0xffff) / 0xffff;
}

vec3 Face::Normal() const {
    vec3 area(0);
    // Summing the whole fan lets three corners in a row lie on one line. The face must have some
    // area, or there is no direction to normalise.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return glm::normalize(area);
}

vec3 Face::Centre() const {
    vec3 sum(0);
    for (const vec3 corner : corners) sum += corner;
    return sum / static_cast<float>(corners.size());
}

vec3 Face::At(float u, float v) const {
    // Blends along the first side and the opposite one, then between them; fewer than four corners
    // throw.
    return glm::mix(glm::mix(corners.at(0), corners.at(1), u), glm::mix(corners.at(3), corners.at(2), u), v);
}

Face Face::Part(vec2 from, vec2 to) const {
    // With `from` below `to` on both axes the corners keep the order of the whole face, and so its
    // outward side.
    return {{At(from.x, from.y), At(to.x, from.y), At(to.x, to.y), At(from.x, to.y)}, colour};
}

Shape& Shape::operator+=(const Shape& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Shape operator+(Shape left, const Shape& right) {
    left += right;
    return left;
}

Shape Shape::Moved(vec3 offset) const {
    return WithCorners(*this, [&](vec3 corner) { return corner + offset; });
}

Shape Shape::Turned(vec3 degrees) const {
    return WithCorners(*this, [rotation = FromEuler(degrees)](vec3 corner) { return rotation * corner; });
}

Shape Shape::Scaled(vec3 factors) const {
    Shape scaled = WithCorners(*this, [&](vec3 corner) { return corner * factors; });
    // Mirroring an odd number of axes turns the winding round; mirroring two is a rotation and
    // does not.
    if (factors.x * factors.y * factors.z < 0) {
        for (Face& face : scaled.faces) std::ranges::reverse(face.corners);
    }
    return scaled;
}

Shape Shape::Paired() const {
    return *this + Scaled({-1, 1, 1});
}

Shape Shape::Around(int count) const {
    Shape ring;
    for (int i = 0; i < count; ++i) ring += Turned({0, 360.0f * i / count, 0});
    return ring;
}

Shape Shape::Row(int count, vec3 step) const {
    Shape row;
    // Two copies stand at -0.5 and 0.5 steps, three at -1, 0 and 1.
    for (int i = 0; i < count; ++i) row += Moved(step * (i - (count - 1) / 2.0f));
    return row;
}

Shape Shape::Painted(Colour colour, const std::function<bool(const Face&)>& where) const {
    Shape painted = *this;
    for (Face& face : painted.faces) {
        if (where(face)) face.colour = colour;
    }
    return painted;
}

Shape Shape::Speckled(float amount) const {
    Shape speckled = *this;
    // An amount of 0.1 and a scatter of 0.25 give a factor of 0.95. The shade follows the centre
    // at the time of the call, so equal shapes speckle differently only if they are moved first.
    for (Face& face : speckled.faces) face.colour = Shade(face.colour, 1 + amount * (2 * Scatter(face.Centre()) - 1));
    return speckled;
}

Shape Shape::Roughened(float distance) const {
    return WithCorners(*this, [&](vec3 corner) {
        // The shifted places give each axis its own value. A scatter of 0.75 with a distance of
        // 0.1 moves a corner by 0.05.
        return corner + (vec3(Scatter(corner), Scatter(corner + 1.0f), Scatter(corner + 2.0f)) - 0.5f) * (2 * distance);
    });
}

Shape Shape::Tessellated(float cell) const {
    Shape fine;
    for (const Face& face : faces) {
        if (face.corners.size() != 4) {
            fine.faces.push_back(face);
            continue;
        }
        const vec2 size(glm::distance(face.At(0, 0.5f), face.At(1, 0.5f)),
                        glm::distance(face.At(0.5f, 0), face.At(0.5f, 1)));
        // A face of 1 by 0.2 with cells of 0.15 is cut into 7 by 1; the minimum of 1 keeps faces
        // smaller than half a cell.
        const vec2 cells = glm::max(glm::round(size / cell), 1.0f);
        for (int u = 0; u < cells.x; ++u) {
            for (int v = 0; v < cells.y; ++v) {
                fine.faces.push_back(face.Part(vec2(u, v) / cells, vec2(u + 1, v + 1) / cells));
            }
        }
    }
    return fine;
}

Shape Shape::Without(vec3 facing) const {
    Shape open = *this;
    // The threshold allows for rounding, under one degree of tilt. `facing` must have unit length.
    std::erase_if(open.faces, [&](const Face& face) { return glm::dot(face.Normal(), facing) > 0.9999f; });
    return open;
}

}
