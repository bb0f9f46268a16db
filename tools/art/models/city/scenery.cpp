/*
 * Makes what surrounds the city: a ring of hills that sinks under the sea in the south, the water,
 * a boat and a cloud. Land joins the points of LandPoint into facets, colours them with LandColour
 * and plants firs, and Scenery returns the pieces that have faces. Heights, colours and trees
 * depend on position alone, through Scatter, so neighbouring pieces agree on the points they
 * share.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "tools/art/models/city/city_kit.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

// The middle of the parapet in ground.cpp's Edge: 3 * 70 + 9 + 8 + 0.5. A change to the street
// grid has to be repeated here.
constexpr float CityEdge = 227.5f;
constexpr float SeaLevel = -1.5f;
constexpr int CellsPerSide = 26;

/// The land is made of square rings round the city: how far out each lies, and how high on average.
constexpr std::array<vec2, 8> Rings{
    {{CityEdge, 0}, {243, 1}, {262, 9}, {285, 24}, {312, 46}, {345, 62}, {400, 40}, {1000, 0}}};

/// `side` counts clockwise from the north; `step` runs along it.
vec3 LandPoint(int side, std::size_t ring, int step) {
    const float reach = Rings[ring][0];
    // Snapped to half a metre, because neighbouring sides reach their common corner through
    // different rotations. Side 0 at step 26 and side 1 at step 0 both give (227.5, 227.5); a
    // rounding error left in could change the Scatter value, and with it the height, and open a
    // crack.
    vec3 point =
        glm::round(FromEuler({0, 90.0f * side, 0}) * vec3(reach * (2.0f * step / CellsPerSide - 1), 0, reach) * 2.0f) /
        2.0f;
    const float northward = glm::smoothstep(-150.0f, 300.0f, point.z);
    const float ridges = 0.8f + 0.25f * std::sin(point.x / 31 + point.z / 43) + 0.4f * Scatter(point);
    // South of z = -230 the ground lies flat at 1 below the sea, and by -130 it has its full
    // height. The hills also grow northward, from 0.55 to 1.3 times their ring's height.
    const float inland = glm::smoothstep(-230.0f, -130.0f, point.z);
    point.y = glm::mix(SeaLevel - 1, Rings[ring][1] * ridges * (0.55f + 0.75f * northward), inland);
    return point;
}

Colour LandColour(vec3 place) {
    // The height is varied a little before it is compared, which frays the borders between the
    // colours. The tests run from low to high, so their order matters.
    const float height = place.y * (0.85f + 0.3f * Scatter(place));
    if (height < 0.2f && place.z < -130) return Sand;
    if (height < 14) return Grass;
    if (height < 30) return 0x93ad62;
    return height < 60 ? 0x9c949c : White;
}

/// The land is drawn in halves of its sides, so that what lies out of view is left out a piece at a time.
constexpr std::array<const char*, 4> Sides{"North", "East", "South", "West"};

/// Half a side of the land: the first or the second clockwise.
Shape Land(int side, int half) {
    const Shape fir = Lathe({{2.6f, -1}, {0, 9}}, 5, Pine).Without(Down);
    Shape land;
    const auto addFacet = [&](std::vector<vec3> corners) {
        const vec3 centre = Face{corners}.Centre();
        // Dropped only when all three corners are under water; a facet that crosses the surface
        // stays, and the sea draws the shoreline over it.
        if (std::max({corners[0].y, corners[1].y, corners[2].y}) < SeaLevel) return;
        land += Polygon(std::move(corners), LandColour(centre), Up);
        // Scatter is asked at a shifted point, so that trees do not follow the variation in
        // LandColour. The same number decides whether a fir grows and how big it is, from 0.7 to
        // 1.3.
        const float luck = Scatter(centre + Up);
        if (centre.y > 0 && centre.y < 22 && luck < 0.4f) land += fir.Scaled(vec3(0.7f + 1.5f * luck)).Moved(centre);
    };
    for (std::size_t ring = 0; ring + 1 < Rings.size(); ++ring) {
        for (int step = half * CellsPerSide / 2; step < (half + 1) * CellsPerSide / 2; ++step) {
            const vec3 inner = LandPoint(side, ring, step);
            const vec3 across = LandPoint(side, ring + 1, step + 1);
            addFacet({inner, LandPoint(side, ring, step + 1), across});
            // Both triangles use the diagonal from `inner` to `across`, so the cell closes without
            // a gap.
            addFacet({inner, across, LandPoint(side, ring + 1, step)});
        }
    }
    return land.Speckled(0.04f);
}

Shape Sea() {
    const float reach = Rings.back()[0];
    // Covers z from -1000 to -227.5. The bays carry the water 80 further north on both sides of
    // the city, but not under it.
    const Shape open = Patch(Rectangle({2 * reach, reach - CityEdge}), Water).Moved({0, 0, -(reach + CityEdge) / 2});
    const Shape bay = Patch(Rectangle({reach - CityEdge, 80}), Water).Moved({(reach + CityEdge) / 2, 0, 40 - CityEdge});
    return (open + bay.Paired()).Tessellated(110).Speckled(0.015f).Moved({0, SeaLevel, 0});
}

Shape SailingBoat() {
    const Shape hull = Loft({Level({{-0.8f, -3}, {0.8f, -3}, {0.9f, 1}, {0, 3}, {-0.9f, 1}}, -0.2f),
                             Level({{-1.3f, -3.4f}, {1.3f, -3.4f}, {1.5f, 1.2f}, {0, 4.4f}, {-1.5f, 1.2f}}, 1)},
                            Terracotta);
    // Drawn in the x-y plane and then turned by 90 degrees, which puts the white sail aft and the
    // yellow one toward the bow at +z.
    const Shape sails = Prism({{-0.4f, 1.6f}, {3.2f, 1.6f}, {-0.4f, 9}}, 0.1f, White) +
                        Prism({{-0.7f, 1.4f}, {-0.7f, 8}, {-4, 1.4f}}, 0.1f, Saffron);
    return (hull + sails.Turned({0, 90, 0})).Moved({0, SeaLevel, 0});
}

Shape Cloud() {
    const Shape puff = Lathe({{0.75f, 0}, {1, 0.22f}, {0.7f, 0.6f}, {0, 0.78f}}, 6, White).Roughened(0.07f);
    return puff.Scaled(vec3(17)) + puff.Scaled(vec3(12)).Moved({19, 0.5f, 4}) +
           puff.Scaled(vec3(10)).Moved({-18, 1, -3});
}

}

std::vector<Node> Scenery() {
    std::vector<Node> nodes{{"Sea", Sea()}, {"SailingBoat", SailingBoat()}, {"Cloud", Cloud()}};
    for (int side = 0; side < 4; ++side) {
        for (int half = 0; half < 2; ++half) {
            // A side that lies under the sea has nothing to draw.
            Shape land = Land(side, half);
            // The southern side lies wholly at z = -227.5 or beyond, so its facets are all dropped
            // and it yields no node.
            if (!land.faces.empty())
                nodes.push_back({fmt::format("Land{}{}", Sides.at(side), half + 1), std::move(land)});
        }
    }
    return nodes;
}

}
