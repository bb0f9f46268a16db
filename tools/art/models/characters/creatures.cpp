/*
 * Builds three characters as trees of named nodes, each with one looping idle clip. Symmetrical
 * parts are modelled on the positive x side and Paired supplies the other. A node's position is
 * its joint, measured from its parent, and a pose turns and shifts nodes by name, so the names in
 * a pose must match those in the node list. Legs or feet have a node of their own that no clip
 * moves, so they stay planted while the body sways.
 */
#include <cmath>

#include "tools/art/models/characters/characters.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

using std::cos;
using std::sin;

/// `gaze` is where the pupil sits, in radii from the middle.
Shape Eye(float radius, vec2 gaze) {
    // Normalizing keeps the pupil 0.86 radii from the middle whatever the gaze. For a gaze of zero
    // its front reaches 0.86 + 0.25 = 1.11 radii, so it stands out of the white.
    return Ball(vec3(radius), White, 10) +
           Ball(vec3(0.42f, 0.42f, 0.25f) * radius, Ink).Moved(glm::normalize(vec3(gaze, 1)) * radius * 0.86f);
}

Shape ZibBody() {
    const Shape fruit = Lathe(
        {{0, 0}, {0.24f, 0.05f}, {0.37f, 0.24f}, {0.36f, 0.48f}, {0.27f, 0.78f}, {0.24f, 1}, {0.15f, 1.14f}}, 10, Plum);
    const Shape sepal = Rod({0, 1.17f, 0.05f}, {0, 1.02f, 0.34f}, {0.11f, 0}, Leaf, 4);
    const Shape stalk = Rod({0, 1.1f, 0}, {0.06f, 1.33f, -0.03f}, {0.07f, 0.04f}, Leaf);
    const Shape moustache = Rod({0, 0.66f, 0.31f}, {0.2f, 0.6f, 0.31f}, {0.045f, 0.065f}, Ink) +
                            Rod({0.19f, 0.59f, 0.31f}, {0.38f, 0.75f, 0.27f}, {0.062f, 0}, Ink);
    const Shape bowTie = Prism({{0, 0}, {0.15f, 0.08f}, {0.15f, -0.08f}}, 0.05f, Saffron).Moved({0, 0.38f, 0.37f});
    return fruit.Speckled(0.04f) + sepal.Around(6) + stalk + Ball({0.07f, 0.07f, 0.09f}, Rose).Moved({0, 0.73f, 0.3f}) +
           (Eye(0.095f, {-0.1f, 0.1f}).Moved({0.1f, 0.87f, 0.21f}) + moustache + bowTie).Paired();
}

Shape OskelHead() {
    const Shape beak = Rod({0, 0.56f, 0.1f}, {0, 0.52f, 0.52f}, {0.1f, 0.01f}, Orange, 4) +
                       Rod({0, 0.5f, 0.1f}, {0, 0.38f, 0.38f}, {0.07f, 0.01f}, Shade(Orange, 0.85f), 4);
    const Shape plume = Rod({0, 0, 0}, {0, 0.19f, -0.05f}, {0.01f, 0.04f}, Red, 4);
    // The neck starts 0.1 below the joint, inside the body, so that turning the head does not bare
    // its end. The eyes differ in size and gaze and are therefore placed one by one.
    Shape head = Rod({0, -0.1f, 0}, {0, 0.5f, 0}, {0.08f, 0.055f}, Rose) +
                 Ball({0.18f, 0.17f, 0.19f}, Saffron).Moved({0, 0.57f, 0}) + beak +
                 Eye(0.115f, {0.45f, 0.35f}).Moved({0.1f, 0.68f, 0.1f}) +
                 Eye(0.08f, {-0.4f, -0.3f}).Moved({-0.1f, 0.66f, 0.12f});
    for (const float roll : {-35, 0, 35}) head += plume.Turned({-15, 0, roll}).Moved({0, 0.7f, -0.05f});
    return head;
}

Shape OskelBody() {
    Shape body = Ball({0.36f, 0.31f, 0.43f}, Saffron, 10).Speckled(0.05f) +
                 Ball({0.17f, 0.07f, 0.17f}, Chalk).Moved({0, 0.24f, 0.2f});
    for (const float x : {-0.2f, 0.0f, 0.2f})
        body += Rod({0, 0.05f, -0.3f}, {x, 0.38f, -0.6f}, {0.03f, 0.1f}, x == 0 ? Red : Turquoise, 4);
    return body;
}

Shape GorbleBody() {
    // The pale patch takes whole faces by their centre, measured from the middle of the belly, so
    // it has to be painted before the body is lifted at the end.
    const Shape belly =
        Ball({0.56f, 0.48f, 0.5f}, Turquoise, 12)
            .Painted(Mint, [](const Face& face) { return face.Centre().z > 0.2f && face.Centre().y < -0.14f; })
            .Speckled(0.04f);
    // Paired applies to the tooth alone: two teeth 0.085 wide at x = -0.05 and 0.05 leave a gap of
    // 0.015. The tongue stays single and off centre.
    const Shape mouth = Ball({0.3f, 0.13f, 0.14f}, 0x6b2138, 10).Moved({0, 0.03f, 0.4f}) +
                        SoftBox({0.18f, 0.05f, 0.2f}, 0.02f, Coral).Turned({35, 0, 0}).Moved({0.05f, -0.06f, 0.55f}) +
                        SoftBox({0.085f, 0.1f, 0.04f}, 0.012f, White).Moved({0.05f, 0.09f, 0.53f}).Paired();
    const Shape horn = Rod({0.36f, 0.3f, 0}, {0.55f, 0.56f, 0}, {0.09f, 0}, Cream);
    const Shape spike = Rod({0, 0.4f, 0}, {0, 0.6f, 0}, {0.09f, 0}, Coral, 4);
    Shape body = belly + mouth + horn.Paired();
    // The spikes turn about the middle of the belly, which is still at the origin here. Negative
    // pitch tips them backward, so the row runs down the back in steps of 27 degrees.
    for (const float pitch : {-25, -52, -79, -106}) body += spike.Turned({pitch, 0, 0});
    return body.Moved({0, 0.46f, 0});
}

}

Model Zib() {
    const Shape leg = Rod({0.14f, 0.05f, 0}, {0.13f, 0.55f, 0}, vec2(0.04f), Ink) +
                      SoftBox({0.19f, 0.13f, 0.36f}, 0.045f, Red).Turned({0, 14, 0}).Moved({0.17f, 0.065f, 0.07f});
    const Shape arm =
        Rod({0, 0, 0}, {0, -0.42f, 0}, vec2(0.032f), Ink) + Ball(vec3(0.085f), Chalk).Moved({0, -0.45f, 0});
    // A positive roll swings a hanging arm towards positive x, so ArmL needs a negative one to
    // spread outward. ArmR waves between 103 and 147 degrees, above the shoulder. The multipliers
    // of phase are whole numbers, without which the clip would jump where it loops.
    const auto idle = [](float phase) {
        return Pose{{"Body", {{0, 10 * cos(phase), 7 * sin(phase)}, {0, 0.02f * cos(2 * phase), 0}}},
                    {"ArmL", {{0, 0, -32 + 6 * sin(phase)}}},
                    {"ArmR", {{0, 0, 125 + 22 * sin(3 * phase)}}}};
    };
    return {{{"Legs", leg.Paired()},
             {"Body", ZibBody(), {0, 0.46f, 0}},
             {"ArmL", arm, {-0.35f, 0.55f, 0}, "Body"},
             {"ArmR", arm, {0.35f, 0.55f, 0}, "Body"}},
            {{"idle", 2, idle}}};
}

Model Oskel() {
    const Shape toe = Rod({0, 0.035f, 0}, {0, 0.02f, 0.25f}, {0.035f, 0.02f}, Orange, 4);
    // The outer toes are paired about the leg's own middle, so the leg is moved out to x = 0.16
    // only afterwards, before it is paired itself.
    const Shape leg = toe + toe.Turned({0, 35, 0}).Paired() +
                      Rod({0, 0, 0}, {-0.06f, 0.26f, -0.06f}, vec2(0.028f), Orange) +
                      Ball(vec3(0.05f), Orange, 6).Moved({-0.06f, 0.26f, -0.06f}) +
                      Rod({-0.06f, 0.26f, -0.06f}, {0, 0.5f, 0}, vec2(0.028f), Orange);
    const Shape wing = Ball({0.05f, 0.18f, 0.24f}, Orange).Moved({0, -0.14f, -0.04f});
    const auto idle = [](float phase) {
        const float flap = 30 + 24 * sin(4 * phase);
        return Pose{{"Body", {{5 * sin(2 * phase), 0, 0}}},
                    {"Head", {{9 * sin(2 * phase + 1), 48 * sin(phase), 12 * cos(phase)}}},
                    {"WingL", {{0, 0, -flap}}},
                    {"WingR", {{0, 0, flap}}}};
    };
    return {{{"Legs", leg.Moved({0.16f, 0, 0}).Paired()},
             {"Body", OskelBody(), {0, 0.66f, 0}},
             {"Head", OskelHead(), {0, 0.2f, 0.2f}, "Body"},
             {"WingL", wing, {-0.33f, 0.13f, 0}, "Body"},
             {"WingR", wing, {0.33f, 0.13f, 0}, "Body"}},
            {{"idle", 2.6f, idle}}};
}

Model Gorble() {
    const Shape foot = Ball({0.17f, 0.1f, 0.25f}, Teal).Turned({0, 20, 0}).Moved({0.26f, 0.1f, 0.14f});
    const Shape arm = Ball({0.09f, 0.22f, 0.1f}, Teal).Moved({0, -0.16f, 0});
    const Shape stalk =
        Rod({0, 0, 0}, {0, 0.3f, 0}, {0.05f, 0.035f}, Turquoise) + Eye(0.11f, {0, -0.1f}).Moved({0, 0.34f, 0});
    const Shape eyes = stalk + stalk.Scaled(vec3(0.85f)).Turned({8, 0, -28}).Moved({0.09f, -0.02f, 0}).Paired();
    const auto idle = [](float phase) {
        // The arms are highest, at 95 degrees, when the hop is at its lowest. The hop runs from 0
        // to 0.08, so the body never sinks below its rest height.
        const float cheer = 65 + 30 * cos(2 * phase);
        return Pose{{"Body", {{0, 0, 8 * sin(phase)}, {0, 0.04f - 0.04f * cos(2 * phase), 0}}},
                    {"Eyes", {{0, 18 * sin(phase), -14 * cos(phase)}}},
                    {"ArmL", {{0, 0, -cheer}}},
                    {"ArmR", {{0, 0, cheer}}}};
    };
    return {{{"Feet", foot.Paired()},
             {"Body", GorbleBody(), {0, 0.06f, 0}},
             {"Eyes", eyes, {0, 0.8f, 0.24f}, "Body"},
             {"ArmL", arm, {-0.52f, 0.5f, 0.08f}, "Body"},
             {"ArmR", arm, {0.52f, 0.5f, 0.08f}, "Body"}},
            {{"idle", 1.3f, idle}}};
}

}
