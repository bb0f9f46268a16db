/*
 * Builds the metal and glass of a car from a few measurements. Sections places cross-sections from
 * tail to nose, and AddHull spans strips between neighbours and sorts them into sides, bonnet and
 * boot. AddCabin sets the windows and roof on the belt line, and End closes the nose and the tail
 * and adds bumpers. All of this makes only the right half, from x = 0 outward; BuildCarBody
 * mirrors each part at the end. Polygon is told which way each panel looks, so corner order does
 * not matter here.
 */
#include "tools/art/models/vehicles/car_body.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

constexpr float HalfWidth = 0.9f;
constexpr float SillHeight = 0.2f;
// Measured from the hub, this leaves 7 cm round the wheel.
constexpr float ArchRadius = 0.41f;
constexpr float Shoulder = 0.1f;  ///< Width of the bevel between a side and the top.
constexpr float CornerLength = 0.24f;
constexpr float RoofHalfWidth = 0.6f;
constexpr Colour Stripe = 0x38383c;

/// The right half of a cross-section: sill, waist, shoulder, edge of the top, both edges of the stripe, middle.
using Section = std::array<vec3, 7>;
// Index of the corner where the side ends. Strips 0 to 2 belong to the side, 3 to 5 to the top,
// and strip 4 is the stripe.
constexpr std::size_t TopEdge = 3;

float TopHeight(const CarLines& lines, float z) {
    // Level as far as the front of the cabin, then falling with the square of the distance, so the
    // bonnet starts without a kink. Halfway to the nose it has dropped by a quarter of the
    // difference.
    const float toNose = std::max(0.0f, (z - lines.cabin[1]) / (lines.body[1] - lines.cabin[1]));
    return glm::mix(lines.beltHeight, lines.noseHeight, toNose * toNose);
}

Section SectionAt(const CarLines& lines, float z, float bottom) {
    const float toEnd = std::min(z - lines.body[0], lines.body[1] - z);
    // Runs from 1 at either end of the car to 0 at CornerLength from it, and rounds the ends off
    // by narrowing and lowering them.
    const float corner = std::max(0.0f, 1 - toEnd / CornerLength);
    const float half = HalfWidth - 0.11f * corner;
    const float top = TopHeight(lines, z) - 0.03f * corner;
    // The lower limits keep the points in rising order above a wheel. There the bottom reaches
    // 0.34 + 0.41 = 0.75, so the waist moves from 0.42 up to 0.76.
    const float shoulder = std::max(top - 0.09f, bottom + 0.02f);
    const float waist = std::max(0.42f, bottom + 0.01f);
    // The sill is drawn in by 3 cm, but the rim of a wheel arch, which lies above 0.4 in each arch
    // section, stays flush with the side.
    const float tuck = bottom > 0.4f ? 0 : 0.03f;
    return {{{half - tuck, bottom, z},
             {half, waist, z},
             {half, shoulder, z},
             {half - Shoulder, top, z},
             {0.3f, top + 0.02f, z},
             {0.07f, top + 0.02f, z},
             {0, top + 0.02f, z}}};
}

/// From the tail to the nose, closer together round the wheel arches.
std::vector<Section> Sections(const CarLines& lines) {
    // The z values must rise from section to section. The arches reach 1.3 + 0.41 + 0.02 = 1.73
    // from the middle, so with the corner length each end of the body must lie at least 1.97 out.
    std::vector<Section> sections;
    const auto add = [&](float z, float bottom) { sections.push_back(SectionAt(lines, z, bottom)); };
    add(lines.body[0], SillHeight + 0.06f);
    add(lines.body[0] + CornerLength, SillHeight);
    for (const float axle : {-HalfWheelbase, HalfWheelbase}) {
        add(axle - ArchRadius - 0.02f, SillHeight);
        for (int degrees = 15; degrees < 180; degrees += 25) {
            const float angle = glm::radians(static_cast<float>(degrees));
            // The minus sign makes the arch run from rear to front as the angle grows.
            add(axle - ArchRadius * std::cos(angle), WheelRadius + ArchRadius * std::sin(angle));
        }
        add(axle + ArchRadius + 0.02f, SillHeight);
    }
    add(lines.body[1] - CornerLength, SillHeight);
    add(lines.body[1], SillHeight + 0.03f);
    return sections;
}

Colour TopColour(const CarLines& lines, std::size_t strip) {
    return lines.striped && strip == TopEdge + 1 ? Stripe : White;
}

void AddHull(CarBody& body, const CarLines& lines, const std::vector<Section>& sections) {
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const Section& rear = sections[i - 1];
        const Section& front = sections[i];
        for (std::size_t strip = 0; strip + 1 < rear.size(); ++strip) {
            const std::vector corners{rear[strip], front[strip], front[strip + 1], rear[strip + 1]};
            if (strip < TopEdge) {
                // The strip below the waist is greyer, which darkens the paint there.
                body.sides += Polygon(corners, strip == 0 ? 0xd8d8d8 : White, Right);
            } else if (front[0].z > lines.cabin[1] && rear[0].z > 0) {
                // The test for a rear end beyond 0 holds back the long strip between the wheel
                // arches, which begins at -0.87 and is cut below. Top strips wholly under the
                // cabin match no branch and get no face.
                body.bonnet += Polygon(corners, TopColour(lines, strip), Up);
            } else if (rear[0].z < lines.cabin[0]) {
                body.boot += Polygon(corners, TopColour(lines, strip), Up);
            } else if (front[0].z > lines.cabin[1]) {
                // The doors' long strip ends under the windscreen; only its tip is bonnet.
                const vec3 start(0, 0, lines.cabin[1] - 0.1f - rear[0].z);
                // Only the two rear corners move. With a cabin that ends at 0.82, the piece starts
                // at 0.72 instead of -0.87, tucked 10 cm under the windscreen.
                body.bonnet += Polygon({corners[0] + start, corners[1], corners[2], corners[3] + start},
                                       TopColour(lines, strip), Up);
            }
        }
    }
}

/// The flat end of the hull with the bumper that wraps round it.
Shape End(const Section& section, vec3 facing) {
    const auto inward = [](vec3 point) { return vec3(0, point.y, point.z); };
    Shape end;
    // Stops at the outer edge of the stripe: the points beyond it have the same height, so a
    // further strip would be empty.
    for (std::size_t i = 0; i < TopEdge + 1; ++i) {
        end += Polygon({section[i], section[i + 1], inward(section[i + 1]), inward(section[i])}, White, facing);
    }
    const auto rib = [&](float x, float reach) {
        const auto at = [&](float y, float out) { return vec3(x, y, section[0].z) + facing * out; };
        return std::vector{at(0.21f, reach - 0.12f), at(0.24f, reach), at(0.42f, reach), at(0.47f, reach - 0.12f)};
    };
    // The last rib lies 14 cm behind the end face, which carries the bumper round the corner. The
    // cap at x = 0, where the mirrored half joins, and the flat back against the body are dropped.
    return end +
           Loft({rib(0, 0.09f), rib(0.74f, 0.09f), rib(0.92f, -0.14f)}, 0xe4e4e4).Without(-Right).Without(-facing);
}

/// Cuts a window into a quadrilateral whose u runs along it and whose v runs upward. `posts` are shares of u.
void AddWindow(CarBody& body, const Face& wall, vec2 posts, vec3 facing) {
    const vec2 low(posts[0], 0.1f);
    const vec2 high(1 - posts[1], 0.9f);
    const auto part = [&](vec2 from, vec2 to, Colour colour) {
        return Polygon(wall.Part(from, to).corners, colour, facing);
    };
    body.glass += part(low, high, Shade(Glass, 0.8f));
    // Sill and header run the full length, with the posts between them. A post of share 0 has no
    // width, and Polygon then yields no face.
    body.cabin += part({0, 0}, {1, low.y}, White) + part({0, high.y}, {1, 1}, White) +
                  part({high.x, low.y}, {1, high.y}, White) + part({0, low.y}, {low.x, high.y}, White);
}

void AddCabin(CarBody& body, const CarLines& lines) {
    const auto foot = [&](float x, int end) { return vec3(x, lines.beltHeight, lines.cabin[end]); };
    const auto eave = [&](float x, int end) { return vec3(x, lines.roofHeight - 0.04f, lines.roof[end]); };
    // Equals the top edge of the hull, so the cabin stands on the line where the shoulder ends.
    const float half = HalfWidth - Shoulder;

    const Face side{{foot(half, 0), foot(half, 1), eave(RoofHalfWidth, 1), eave(RoofHalfWidth, 0)}};
    for (int i = 0; i < lines.sideWindows; ++i) {
        const float share = 1.0f / lines.sideWindows;
        const Face bay = side.Part({i * share, 0}, {(i + 1) * share, 1});
        // With three bays the two rear ones become plain metal and the foremost keeps its window.
        if (lines.panelled && i + 1 < lines.sideWindows) {
            body.cabin += Polygon(bay.corners, White, Right);
        } else {
            AddWindow(body, bay, {i == 0 ? 0.2f : 0.04f, 0.06f}, Right);
        }
    }

    // The inner seams repeat the x values of the hull's cross-section, so the stripe runs on from
    // bonnet to roof.
    const std::array<float, 4> seams{RoofHalfWidth, 0.3f, 0.07f, 0};
    const auto crown = [&](std::size_t seam, int end) { return eave(seams[seam], end) + Up * (seam == 0 ? 0 : 0.04f); };
    for (std::size_t seam = 0; seam + 1 < seams.size(); ++seam) {
        body.cabin += Polygon({crown(seam, 0), crown(seam, 1), crown(seam + 1, 1), crown(seam + 1, 0)},
                              TopColour(lines, TopEdge + seam), Up);
    }
    for (const int end : {0, 1}) {
        const vec3 facing = end == 0 ? Back : Forward;
        // There is no post at u = 0, the middle of the car, so the two halves of the glass meet.
        AddWindow(body, {{foot(0, end), foot(half, end), eave(RoofHalfWidth, end), eave(0, end)}}, {0, 0.1f}, facing);
        // Fills the 4 cm between the straight top of the window and the raised roof. Seam 2 lies
        // on the line from 1 to 3 and is not needed.
        body.cabin += Polygon({eave(0, end), crown(0, end), crown(1, end), crown(3, end)}, White, facing);
    }
}

}

CarBody BuildCarBody(const CarLines& lines) {
    const std::vector<Section> sections = Sections(lines);
    CarBody body;
    AddHull(body, lines, sections);
    AddCabin(body, lines);
    // The first section is the tail and the last the nose.
    body.rearBumper = End(sections.front(), Back);
    body.frontBumper = End(sections.back(), Forward);
    for (Shape* half :
         {&body.sides, &body.bonnet, &body.boot, &body.cabin, &body.frontBumper, &body.rearBumper, &body.glass}) {
        *half = half->Paired();
    }
    return body;
}

}
