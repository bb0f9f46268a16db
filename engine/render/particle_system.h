#pragma once

#include <vector>

#include "engine/core/listed_component.h"
#include "engine/render/effect_geometry.h"

namespace engine {

/// For components on the object of a particle system that is set to notify.
class ParticleStopListener {
public:
    /// The system has stopped emitting, and its last particle is gone.
    virtual void OnParticlesStopped() = 0;

protected:
    ~ParticleStopListener() = default;
};

/// Throws round, unlit particles in a cone along its object's z, on game time. Disabling it clears them.
class ParticleSystem final : public ListedComponent<ParticleSystem> {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts emitting, with the burst, unless it is emitting already. It does nothing on an inactive object.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop() { isEmitting = false; }
    bool IsEmitting() const { return isEmitting; }
    /// True until the last particle is gone.
    bool IsPlaying() const { return isPlaying; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int value) { maxParticles = value; }
    float StartSpeedMultiplier() const { return startSpeedMultiplier; }
    void SetStartSpeedMultiplier(float value) { startSpeedMultiplier = value; }
    float StartSizeMultiplier() const { return startSizeMultiplier; }
    void SetStartSizeMultiplier(float value) { startSizeMultiplier = value; }
    /// Whether the object's `ParticleStopListener`s are told.
    void SetNotifiesOnStop(bool value) { notifiesOnStop = value; }

    /// Adds a quad for each particle, in the plane of the camera's two axes.
    void AddTriangles(std::vector<EffectVertex>& triangles, Vector3 right, Vector3 up) const;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float age;     ///< 0 to 1.
        float ageing;  ///< Per second.
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame(float dt) override;

    void Move(float dt);
    void Emit(float dt);
    void Throw(Vector3 from);

    bool playOnStart = false;
    bool loop = true;
    float duration = 1;  ///< Seconds of emitting, unless it loops.
    int burst = 0;       ///< Particles thrown at once when it starts.
    float rate = 10;     ///< Particles a second.
    int maxParticles = 100;

    // Each particle draws its own value between the two.
    Vector2 lifetime{1, 1};
    Vector2 startSpeed{1, 1};
    Vector2 startSize{0.2f, 0.2f};

    float spread = 20;  ///< Degrees from the cone's axis, up to 180.
    float growth = 1;   ///< The size at the end of a life, as a multiple of that at its start.
    float gravity = 0;  ///< A multiple of the world's; below 0 the particles rise.
    float drag = 0;     ///< Per second.
    Color startColor = White;
    Color endColor{1, 1, 1, 0};
    bool isAdditive = false;
    bool followsEmitter = false;  ///< The particles move with the object, as a flame does; otherwise they stay behind.

    float startSpeedMultiplier = 1;
    float startSizeMultiplier = 1;
    bool notifiesOnStop = false;
    bool isEmitting = false;
    bool isPlaying = false;
    float emittedTime = 0;
    float dueParticles = 0;
    int dueBurst = 0;
    Vector3 lastOrigin;
    RandomGenerator random;
    std::vector<Particle> particles;
};

}
