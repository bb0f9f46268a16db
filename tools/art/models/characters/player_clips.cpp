/*
 * Computes the player's movements as joint angles from a phase. Each clip function fills a Stance,
 * in the striding clips by one formula for both sides with the right half a turn behind, and
 * ToPose turns it into node rotations. ToPose also lowers the hips to suit the bend of the legs,
 * so a clip sets only angles and an extra shift. Phase is only ever multiplied by whole numbers,
 * so each pose repeats after 2 pi.
 */
#include "tools/art/models/characters/player_clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace art {

namespace {

using std::cos;
using std::sin;

constexpr float Pi = std::numbers::pi_v<float>;

/// The arm and the leg of one side, in degrees. Swings are positive forward, spreads outward.
struct Side {
    float armSwing = 0;
    float armSpread = 6;
    float elbow = 10;
    float legSwing = 0;
    float legSpread = 0;
    float knee = 0;
    float toesDown = 0;

    // The drop from hip to ankle; toesDown plays no part. A straight leg gives 0.78, while a swing
    // of 97, a knee of 144 and a spread of 6 give about 0.21.
    float LegHeight() const {
        return (ThighLength * cos(glm::radians(legSwing)) + ShinLength * cos(glm::radians(legSwing - knee))) *
               cos(glm::radians(legSpread));
    }
};

struct Stance {
    Side left;
    Side right;
    vec3 torso{0};  ///< Degrees.
    vec3 head{0};   ///< Degrees.
    vec3 shift{0};  ///< Of the hips, from where the lower foot just touches the ground.
};

void PoseSide(Pose& pose, const Side& side, const std::string& suffix, float sign) {
    pose["Arm" + suffix].degrees = {-side.armSwing, 0, sign * side.armSpread};
    pose["Forearm" + suffix].degrees.x = -side.elbow;
    pose["Thigh" + suffix].degrees = {-side.legSwing, 0, sign * side.legSpread};
    pose["Shin" + suffix].degrees.x = side.knee;
    // Cancels the pitch of thigh and shin, so that the sole is level before toesDown is added: a
    // swing of 30 and a knee of 20 give -30 + 20 + 10 = 0.
    pose["Foot" + suffix].degrees.x = side.legSwing - side.knee + side.toesDown;
}

Pose ToPose(const Stance& stance) {
    // The longer leg decides, as its foot is the lower one. The hips get an offset but no
    // rotation, since turning them would tilt the legs and invalidate this height.
    const float sink = ThighLength + ShinLength - std::max(stance.left.LegHeight(), stance.right.LegHeight());
    Pose pose{
        {"Hips", {.offset = stance.shift - vec3(0, sink, 0)}}, {"Torso", {stance.torso}}, {"Head", {stance.head}}};
    PoseSide(pose, stance.left, "L", -1);
    PoseSide(pose, stance.right, "R", 1);
    return pose;
}

/// From 0 to 1 and back while a leg swings forward, and 0 while it bears the weight.
float Lift(float phase) {
    // A thigh that follows sin(phase) moves forward while cos(phase) is positive. The 0.5 shifts
    // the lift earlier, so the foot is down again before the swing ends.
    return std::max(0.0f, cos(phase + 0.5f));
}

Pose Idle(float phase) {
    const float breath = sin(2 * phase);
    // The knee bends twice as far as the thigh swings, which keeps the feet almost under the hips
    // as they rise and sink.
    const Side side{.armSpread = 8 + 2 * breath,
                    .elbow = 14 + 4 * breath,
                    .legSwing = 5 + 3 * breath,
                    .legSpread = 3,
                    .knee = 10 + 6 * breath};
    return ToPose({side, side, {1 + breath, 3 * sin(phase), 0}, {-2 * breath, 14 * sin(phase), 0}});
}

Pose Walk(float phase) {
    const auto side = [](float at) {
        return Side{.armSwing = -32 * sin(at),
                    .elbow = 26 - 14 * sin(at),
                    .legSwing = 7 + 30 * sin(at),
                    .knee = 8 + 52 * Lift(at),
                    .toesDown = 22 * Lift(at)};
    };
    return ToPose({side(phase), side(phase + Pi), {4, -7 * sin(phase), 0}, {-2, 6 * sin(phase), 0}});
}

Pose Sprint(float phase) {
    const auto side = [](float at) {
        return Side{.armSwing = 8 - 62 * sin(at),
                    .armSpread = 10,
                    .elbow = 88,
                    .legSwing = 18 + 52 * sin(at),
                    .knee = 24 + 88 * Lift(at + 0.3f),
                    .toesDown = 55 * Lift(at + 0.5f)};
    };
    // Zero as the legs pass each other and 0.16 when they are furthest apart, which makes two
    // leaps per cycle.
    const float flight = 0.16f * sin(phase) * sin(phase);
    return ToPose(
        {side(phase), side(phase + Pi), {22, -12 * sin(phase), 0}, {-16, 10 * sin(phase), 0}, {0, flight, 0}});
}

Pose Crouch(float phase) {
    const Side side{
        .armSwing = 70, .armSpread = 14, .elbow = 75, .legSwing = 97 + sin(phase), .legSpread = 6, .knee = 144};
    // Tipped 68 degrees, the torso carries the neck about 0.49 ahead of the hips. Moving the hips
    // back by 0.25 keeps the body centred over the origin, and the head tilts back to look ahead.
    return ToPose({side, side, {68, 0, 0}, {-56, 8 * sin(phase), 0}, {0, 0, -0.25f}});
}

Pose CrouchWalk(float phase) {
    const auto side = [](float at) {
        return Side{.armSwing = 55 - 28 * sin(at),
                    .armSpread = 20,
                    .elbow = 80,
                    .legSwing = 88 + 16 * sin(at) + 14 * Lift(at),
                    .legSpread = 6,
                    .knee = 134 - 14 * sin(at) + 18 * Lift(at)};
    };
    return ToPose({side(phase), side(phase + Pi), {72, -6 * sin(phase), 0}, {-60, 0, 4 * sin(phase)}, {0, 0, -0.25f}});
}

Pose Jump(float phase) {
    const float sway = 4 * sin(phase);
    const Side left{
        .armSwing = -35 + sway, .armSpread = 50, .elbow = 50, .legSwing = 80 + sway, .knee = 115, .toesDown = 25};
    const Side right{
        .armSwing = 35 + sway, .armSpread = 55, .elbow = 70, .legSwing = 28, .knee = 95 + sway, .toesDown = 55};
    // The right foot is the lower one and calls for a sink of about 0.28, so a shift of 0.3 leaves
    // the hips near standing height with the feet drawn up.
    return ToPose({left, right, {8, -10, 0}, {-16, 8, 0}, {0, 0.3f, 0}});
}

Pose Fall(float phase) {
    const auto side = [](float at) {
        return Side{.armSwing = 18 * cos(at),
                    .armSpread = 118 + 20 * sin(at),
                    .elbow = 20,
                    .legSwing = 20 + 18 * sin(at),
                    .legSpread = 17,
                    .knee = 42 + 20 * cos(at),
                    .toesDown = 30};
    };
    return ToPose({side(phase), side(phase + Pi), {10, 0, 0}, {16, 0, 0}, {0, 0.1f, 0}});
}

Pose Dance(float phase) {
    const float bounce = 0.5f + 0.5f * cos(4 * phase);
    const auto side = [&](float at) {
        // One leg kicks at a time, since the sine is negative for the other. Thigh and knee gain
        // the same 34 degrees, so the shin keeps its slant while the foot leaves the ground.
        const float kick = std::max(0.0f, sin(at));
        return Side{.armSwing = 15,
                    .armSpread = 105 + 45 * sin(at),
                    .elbow = 45 + 30 * sin(4 * at),
                    .legSwing = 12 + 16 * bounce + 34 * kick,
                    .legSpread = 7 + 9 * kick,
                    .knee = 22 + 32 * bounce + 34 * kick};
    };
    return ToPose({side(phase),
                   side(phase + Pi),
                   {2, 22 * cos(phase), -12 * sin(phase)},
                   {8 * bounce - 8, -12 * cos(phase), 10 * sin(2 * phase)},
                   {0.09f * sin(phase), 0, 0}});
}

}

std::vector<Clip> PlayerClips() {
    return {{"idle", 4, Idle},
            {"walk", 0.72f, Walk},
            {"sprint", 0.52f, Sprint},
            {"crouch", 3, Crouch},
            {"crouch_walk", 0.8f, CrouchWalk},
            {"jump", 0.8f, Jump},
            {"fall", 0.55f, Fall},
            {"dance", 1.8f, Dance}};
}

}
