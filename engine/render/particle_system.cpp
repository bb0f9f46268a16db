/*
 * Steps particles once a frame and turns them into quads that face the camera. `Play` only arms
 * the system; `OnAfterFrame` then moves and ages the living particles, throws new ones while
 * emitting, and ends the run when emission has stopped and none is left. `followsEmitter` decides
 * the space that positions and velocities are in: the emitter's own when set, the world's
 * otherwise. Moving, throwing and drawing must agree on it.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/type_builder.h"

namespace engine {
namespace {

constexpr float Gravity = 9.81f;

float SizeOf(const Transform& transform) {
    return std::abs(transform.WorldScale().x);
}

}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("playOnStart", &ParticleSystem::playOnStart)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("burst", &ParticleSystem::burst)
        .Field("rate", &ParticleSystem::rate)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("spread", &ParticleSystem::spread)
        .Field("growth", &ParticleSystem::growth)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("isAdditive", &ParticleSystem::isAdditive)
        .Field("followsEmitter", &ParticleSystem::followsEmitter)
        .State("isEmitting", &ParticleSystem::isEmitting)
        .State("isPlaying", &ParticleSystem::isPlaying)
        .Property("particleCount", &ParticleSystem::ParticleCount)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    if (isEmitting || !Owner().IsActiveInHierarchy()) return;
    isEmitting = isPlaying = true;
    emittedTime = 0;
    dueBurst = burst;
}

void ParticleSystem::OnCreate() {
    // A generator of its own, so that tuning an effect does not change the game's draws.
    random = RandomGenerator(Random().Next());
    particles.reserve(std::max(maxParticles, 0));
}

void ParticleSystem::OnEnable() {
    ListedComponent::OnEnable();
    if (playOnStart) Play();
}

void ParticleSystem::OnDisable() {
    ListedComponent::OnDisable();
    // With `isPlaying` cleared here, `OnAfterFrame` returns early, so listeners are not told of
    // this ending.
    isEmitting = isPlaying = false;
    particles.clear();
}

void ParticleSystem::OnAfterFrame(float dt) {
    if (!isPlaying) return;
    // Moving comes before emitting, so new particles are first drawn where they were thrown, at
    // age 0.
    Move(dt);
    if (isEmitting) Emit(dt);
    if (isEmitting || !particles.empty()) return;

    // Cleared before the notice, as a listener may call `Play`, whose flag would otherwise be
    // wiped.
    isPlaying = false;
    if (notifiesOnStop) Owner().Notify<ParticleStopListener>([](auto& listener) { listener.OnParticlesStopped(); });
}

void ParticleSystem::Move(float dt) {
    const Vector3 down = followsEmitter ? GetTransform().DirectionToLocal(-WorldUp) : -WorldUp;
    for (Particle& particle : particles) {
        // At drag 2, a frame of 0.1 s keeps 0.8 of the speed; the floor of 0 makes a long frame
        // stop particles rather than reverse them.
        particle.velocity = (particle.velocity + down * (Gravity * gravity * dt)) * std::max(0.0f, 1 - drag * dt);
        particle.position += particle.velocity * dt;
        particle.age += particle.ageing * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleSystem::Emit(float dt) {
    const Vector3 origin = followsEmitter ? Vector3() : Vector3(GetTransform().DrawnMatrix()[3]);
    // A new run has no last frame, so it starts at the emitter rather than trailing from where the
    // previous run ended.
    if (emittedTime == 0) lastOrigin = origin;

    // The fraction carries over: from 0, rate 10 at 0.016 s adds 0.16 a frame, so the seventh
    // frame reaches 1.12, throws one and keeps 0.12.
    dueParticles += std::max(rate, 0.0f) * dt;
    const float whole = std::floor(dueParticles);
    dueParticles -= whole;
    // What exceeds the room left is dropped, not postponed; a maximum lowered below the present
    // number gives a negative count, and none are thrown.
    const int count = std::min(RoundToInt(whole + std::exchange(dueBurst, 0)), maxParticles - ParticleCount());

    // Spread along the way since the last frame, or a fast emitter would leave clumps.
    for (int i = 1; i <= count; ++i) Throw(Lerp(lastOrigin, origin, static_cast<float>(i) / count));
    lastOrigin = origin;

    emittedTime += dt;
    if (!loop && emittedTime >= duration) isEmitting = false;
}

void ParticleSystem::Throw(Vector3 from) {
    const auto draw = [this](Vector2 range) { return random.Range(range.x, range.y); };
    // A uniform cosine spreads directions evenly over the cap instead of crowding the axis: 90
    // degrees draws from 0 to 1, a half sphere.
    const float forward = random.Range(std::cos(spread * RadiansPerDegree), 1);
    const float sideways = std::sqrt(std::max(0.0f, 1 - forward * forward));
    const float around = random.Range(0, 2 * Pi);
    Vector3 direction(sideways * std::cos(around), sideways * std::sin(around), forward);

    const Transform& transform = GetTransform();
    // Followers get the emitter's rotation and scale from its matrix when drawn; the others must
    // take them now.
    if (!followsEmitter) direction = transform.DirectionToWorld(direction) * SizeOf(transform);
    particles.push_back({.position = from,
                         .velocity = direction * (draw(startSpeed) * startSpeedMultiplier),
                         .size = draw(startSize) * startSizeMultiplier * SizeOf(transform),
                         .age = 0,
                         .ageing = 1 / std::max(draw(lifetime), 0.001f)});
}

void ParticleSystem::AddTriangles(std::vector<EffectVertex>& triangles, Vector3 right, Vector3 up) const {
    if (particles.empty()) return;
    const Matrix space = followsEmitter ? GetTransform().DrawnMatrix() : Matrix();
    for (const Particle& particle : particles) {
        const Vector3 center = space * Vector4(particle.position, 1);
        // Half the width: size 0.2 with growth 3 at age 0.5 doubles to 0.4, a radius of 0.2.
        const float radius = particle.size * Lerp(1.0f, growth, particle.age) / 2;
        const PackedColor color = Premultiplied(Lerp(startColor, endColor, particle.age), isAdditive);
        const auto corner = [&](float x, float y) {
            return EffectVertex{center + (right * x + up * y) * radius, color, {x, y}};
        };
        AddQuad(triangles, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    }
}

}
