/*
 * Supplies the ornaments that the buildings share, and the means to set a flat facade on one wall
 * of a rectangular plan. Facades are drawn upright about x = 0 with their layers stacked forward
 * in steps of Relief; OnWall then pushes them out and turns them into place.
 */
#include "tools/art/models/city/ornament.h"

#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

// The push is half the plan's other side, and must come before the turn. On a plan of 30 by 22,
// wall 1 is 22 long and lies 15 from the middle.
Shape OnWall(const Shape& facade, vec2 plan, int wall) {
    return facade.Moved({0, 0, WallLength(plan, wall + 1) / 2}).Turned({0, 90.0f * wall, 0});
}

// Even walls run along x and odd ones along y of the plan; the remainder lets OnWall ask for wall
// + 1 even when that is 4.
float WallLength(vec2 plan, int wall) {
    return plan[wall % 2];
}

Shape Niche(vec2 size, float border, Colour frame, Colour inside) {
    return Pane(Arch(size + vec2(2, 1.3f) * border), frame).Moved({0, 0, Relief}) +
           Pane(Arch(size), inside).Moved({0, 0, 2 * Relief});
}

Shape Frieze(vec2 size) {
    const Shape diamond = Pane(Rectangle(vec2(0.5f * size.y)), Chalk).Turned({0, 0, 45});
    // Rounded down, then spread over the full width: a band of 5.6 by 0.5 gets 11 diamonds, 0.509
    // apart. The band must be at least as long as it is high, or the count is 0 and the step
    // divides by it.
    const int count = static_cast<int>(size.x / size.y);
    return Pane(Rectangle(size), Lapis).Moved({0, 0, Relief}) +
           diamond.Row(count, {size.x / count, 0, 0}).Moved({0, 0, 2 * Relief});
}

Shape Parapet(vec2 plan, Colour wall, Colour deck) {
    const Outline outer = Rectangle(plan + 0.6f);
    const Outline inner = Rectangle(plan - 0.5f);
    // The profile flares out over the wall, rises, turns inward and drops to the deck. Both deck
    // and coping face up, so the painting below tells them apart by height, 0 against 0.5.
    return Loft({Level(Rectangle(plan), -0.5f), Level(outer, -0.2f), Level(outer, 0.5f), Level(inner, 0.5f),
                 Level(inner, 0)},
                wall)
        .Without(Down)
        .Painted(deck, [](const Face& face) { return face.Normal().y > 0.5f && face.Centre().y < 0.1f; });
}

Shape Dome(float radius, int sides, Colour colour) {
    // Drawn for a radius of 1 and scaled at the end. The finial starts at 1.42, inside the shell's
    // tip at 1.48, and reaches 1.85.
    const Shape shell =
        Lathe({{0.93f, 0}, {1.02f, 0.25f}, {0.98f, 0.55f}, {0.8f, 0.88f}, {0.48f, 1.15f}, {0.16f, 1.34f}, {0, 1.48f}},
              sides, colour);
    const Shape finial = Lathe({{0.02f, 1.42f}, {0.07f, 1.55f}, {0, 1.85f}}, 4, Saffron);
    return (shell.Speckled(0.04f) + finial).Without(Down).Scaled(vec3(radius));
}

Shape WindTower(float width, float height) {
    const Shape slots = Pane(Rectangle({0.16f * width, 0.42f * height}), Bark).Row(3, {0.28f * width, 0, 0});
    return Block({width, height, width}, Sand).Without(Up) +
           slots.Moved({0, 0.7f * height, width / 2 + Relief}).Around(4) +
           Box({1.15f * width, 0.3f, 1.15f * width}, Cream).Moved({0, height, 0});
}

Shape Awning(vec2 size, int stripes, Colour colour) {
    const float drop = -0.45f * size.y;
    const auto cloth = [&](float left, float right, Colour dye, vec3 facing) {
        return Polygon({{left, 0, 0}, {right, 0, 0}, {right, drop, size.y}, {left, drop, size.y}}, dye, facing);
    };
    // The underside is one plain sheet; the stripes are laid over the same slope, facing up.
    Shape awning = cloth(-size.x / 2, size.x / 2, colour, Down);
    const float width = size.x / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float left = i * width - size.x / 2;
        awning += cloth(left, left + width, i % 2 == 0 ? colour : Chalk, Up);
    }
    return awning;
}

}
