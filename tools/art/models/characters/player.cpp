/*
 * Assembles the player from primitives around a tree of joints: the torso and the thighs hang from
 * the hips, the head and the arms from the torso. Each part is modelled with its joint at the
 * origin, so that a clip's rotation bends it there. Node names and leg lengths are shared with the
 * clips, which pose nodes by name and derive the hip height from those lengths.
 */
#include <string>

#include "tools/art/models/characters/characters.h"
#include "tools/art/models/characters/player_clips.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

constexpr Colour Skin = 0xeab48a;
constexpr Colour Hair = 0x3b2a24;
constexpr Colour Jacket = Orange;
constexpr Colour Jeans = Lapis;
constexpr float AnkleHeight = 0.11f;

Shape Features() {
    // Each layer reaches further forward than the one it lies on, or it would be hidden: the white
    // to 0.022, the pupil to 0.014 + 0.016 = 0.03, the glint to 0.028 + 0.01 = 0.038.
    const Shape eye = Ball({0.052f, 0.062f, 0.022f}, White, 10) +
                      Ball({0.03f, 0.04f, 0.016f}, Ink).Moved({-0.006f, 0, 0.014f}) +
                      Ball(vec3(0.01f), White, 6).Moved({0.004f, 0.016f, 0.028f}) +
                      Box({0.1f, 0.022f, 0.02f}, Hair).Turned({0, 0, -8}).Moved({0, 0.085f, 0});
    // The face ends at z = 0.21, half the head's depth. Flat panes sit 0.003 in front of it so
    // that they do not share its plane.
    const Shape cheek = Pane(Circle(0.03f, 8), Coral).Moved({0.125f, 0.15f, 0.213f});
    const Shape ear = SoftBox({0.06f, 0.11f, 0.07f}, 0.02f, Skin).Moved({0.235f, 0.22f, 0.01f});
    const Shape smile = Pane({{-0.075f, 0}, {-0.04f, -0.045f}, {0.04f, -0.045f}, {0.075f, 0}}, 0x8a2f2f) +
                        Pane(Rectangle({0.11f, 0.016f}), White).Moved({0, -0.009f, 0.002f});
    return (eye.Moved({0.092f, 0.25f, 0.21f}) + cheek + ear).Paired() + smile.Moved({0, 0.13f, 0.213f}) +
           SoftBox({0.06f, 0.06f, 0.08f}, 0.018f, Shade(Skin, 0.94f)).Moved({0, 0.185f, 0.22f});
}

Shape Head() {
    const Shape hair = SoftBox({0.48f, 0.27f, 0.22f}, 0.06f, Hair).Moved({0, 0.27f, -0.125f}) +
                       Box({0.47f, 0.1f, 0.16f}, Hair).Moved({0, 0.33f, 0.03f});
    const Shape cap = Loft({Level(Octagon({0.5f, 0.49f}, 0.09f), 0.365f), Level(Octagon({0.48f, 0.46f}, 0.11f), 0.46f),
                            Level(Octagon({0.3f, 0.28f}, 0.08f), 0.52f)},
                           Turquoise) +
                      SoftBox({0.36f, 0.035f, 0.24f}, 0.015f, Teal).Turned({-10, 0, 0}).Moved({0, 0.4f, 0.3f});
    return SoftBox({0.45f, 0.44f, 0.42f}, 0.07f, Skin).Moved({0, 0.23f, 0}) + Features() + hair + cap;
}

Shape Torso() {
    const Shape jacket = Loft({Level(Octagon({0.44f, 0.29f}, 0.06f), 0), Level(Octagon({0.52f, 0.32f}, 0.07f), 0.42f),
                               Level(Octagon({0.36f, 0.22f}, 0.06f), 0.51f)},
                              Jacket);
    // Follows the slant of the jacket's front, 0.004 ahead of it: half of 0.29 is 0.145 at the
    // bottom, half of 0.32 is 0.16 at the chest.
    const Shape shirt = Polygon(
        {{-0.05f, 0, 0.149f}, {0.05f, 0, 0.149f}, {0.08f, 0.42f, 0.164f}, {-0.08f, 0.42f, 0.164f}}, Chalk, Forward);
    const Shape strap = Box({0.05f, 0.26f, 0.34f}, Teal).Moved({0.15f, 0.36f, 0});
    const Shape rucksack = SoftBox({0.34f, 0.38f, 0.16f}, 0.045f, Teal).Moved({0, 0.25f, -0.22f}) +
                           SoftBox({0.22f, 0.14f, 0.06f}, 0.02f, Saffron).Moved({0, 0.18f, -0.31f});
    return jacket + shirt + strap.Paired() + rucksack + Rod({0, 0.48f, 0}, {0, 0.58f, 0}, vec2(0.08f), Skin);
}

/// Hangs from its joint, which is a ball so that bending opens no gap.
Shape Limb(float length, vec2 radii, Colour colour) {
    return Ball(vec3(radii[0] * 1.04f), colour) + Rod({0, 0, 0}, {0, -length, 0}, radii, colour, 8);
}

Shape Forearm() {
    return Limb(0.2f, {0.072f, 0.066f}, Jacket) + Rod({0, -0.2f, 0}, {0, -0.24f, 0}, vec2(0.07f), Chalk, 8) +
           SoftBox({0.11f, 0.14f, 0.13f}, 0.035f, Skin).Moved({0, -0.3f, 0});
}

Shape Shoe() {
    // Heights are measured from the ankle joint. The sole's underside comes to 0.025 - 0.11 -
    // 0.025 = -0.11, which is exactly the ground when the ankle is at AnkleHeight.
    return SoftBox({0.18f, 0.13f, 0.31f}, 0.045f, Red).Moved({0, 0.085f - AnkleHeight, 0.055f}) +
           SoftBox({0.195f, 0.05f, 0.335f}, 0.015f, Chalk).Moved({0, 0.025f - AnkleHeight, 0.058f});
}

// `sign` is -1 for the side at negative x and 1 for the other. Each lower joint lies at the full
// length of the limb above it. The shin itself stops 0.02 short of the ankle, where the shoe
// already encloses it.
void AddLimbs(Model& model, const std::string& side, float sign) {
    model.nodes.insert(
        model.nodes.end(),
        {{"Arm" + side, Limb(0.28f, {0.088f, 0.072f}, Jacket), {0.31f * sign, 0.41f, 0}, "Torso"},
         {"Forearm" + side, Forearm(), {0, -0.28f, 0}, "Arm" + side},
         {"Thigh" + side, Limb(ThighLength, {0.11f, 0.092f}, Jeans), {0.115f * sign, 0, 0}, "Hips"},
         {"Shin" + side, Limb(ShinLength - 0.02f, {0.092f, 0.08f}, Jeans), {0, -ThighLength, 0}, "Thigh" + side},
         {"Foot" + side, Shoe(), {0, -ShinLength, 0}, "Shin" + side}});
}

}

Model Player() {
    // This is 0.89. Adding 0.06 to the torso, 0.53 to the head and 0.52 to the top of the cap
    // gives the full 2 m.
    const float hipHeight = ThighLength + ShinLength + AnkleHeight;
    Model model{{{"Hips", SoftBox({0.42f, 0.2f, 0.27f}, 0.05f, Jeans).Moved({0, 0.02f, 0}), {0, hipHeight, 0}},
                 {"Torso", Torso(), {0, 0.06f, 0}, "Hips"},
                 {"Head", Head(), {0, 0.53f, 0}, "Torso"}},
                PlayerClips()};
    AddLimbs(model, "L", -1);
    AddLimbs(model, "R", 1);
    return model;
}

}
