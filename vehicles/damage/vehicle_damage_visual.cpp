/*
 * Answers a vehicle's collisions with a burst of particles and a sound at the point of contact,
 * both borrowed from object pools. OnCreate builds the pools and then subscribes to collisions and
 * low-memory notices; OnDestroy undoes this. HandleCollisionEffects filters an impact by cooldown
 * and speed, reduces it to one contact and an intensity, and passes these to PlayParticles and
 * PlaySound. A sound source comes back through a timed routine, while a particle system is left to
 * its ParticleSystemCallback, which holds the shared pool.
 */
#include "vehicles/damage/vehicle_damage_visual.h"

#include "engine/core/type_builder.h"
#include "world/memory/memory_guard.h"

namespace Logic::Vehicle::Damage {

using engine::AudioSource;
using engine::ParticleSystem;
using engine::Ref;

namespace {

/// A pool of components whose objects are active only while they are in use.
template <class T>
engine::ObjectPool<Ref<T>> MakePool(std::function<Ref<T>()> create, int defaultCapacity, int maxCapacity) {
    // Turns an action on a scene object into a pool callback that skips items whose reference is
    // empty.
    const auto onOwner = [](auto action) {
        return [action](const Ref<T>& item) {
            if (item) action(item->Owner());
        };
    };
    return {{.create = std::move(create),
             .onGet = onOwner([](auto& object) { object.SetActive(true); }),
             .onRelease = onOwner([](auto& object) { object.SetActive(false); }),
             .onDestroy = onOwner([](auto& object) { engine::Destroy(object); })},
            defaultCapacity,
            maxCapacity,
            engine::DoubleRelease::Refused};
}

}

void VehicleDamageVisual::Describe(engine::TypeBuilder<VehicleDamageVisual>& type) {
    type.Field("data", &VehicleDamageVisual::data)
        .Field("vehicleDamage", &VehicleDamageVisual::vehicleDamage)
        .State("lastImpactTime", &VehicleDamageVisual::lastImpactTime);
}

void VehicleDamageVisual::OnCreate() {
    particlePool = std::make_shared<ParticlePool>(MakePool<ParticleSystem>(
        [this] { return CreateParticles(); }, data->particlesDefaultCapacity, data->particlesMaxCapacity));
    audioPool = MakePool<AudioSource>([this] { return CreateAudioSource(); }, data->audioSourcesDefaultCapacity,
                                      data->audioSourcesMaxCapacity);
    // The listeners come after the pools because PlayParticles and PlaySound use them without a
    // test.
    vehicleDamage->getCollision.AddListener({this, &VehicleDamageVisual::HandleCollisionEffects});
    Global::MemoryGuard::RegisterLowMemoryListener({this, &VehicleDamageVisual::FlushEffectPools});
}

void VehicleDamageVisual::OnDestroy() {
    try {
        Global::MemoryGuard::UnregisterLowMemoryListener({this, &VehicleDamageVisual::FlushEffectPools});
        FlushEffectPools();
        // The damage component can be gone before this one, and then there is no event left to
        // leave.
        if (vehicleDamage) {
            vehicleDamage->getCollision.RemoveListener({this, &VehicleDamageVisual::HandleCollisionEffects});
        }
    } catch (const std::exception& failure) {
        engine::LogError("Error while clean up: {}", failure.what());
    }
}

// Runs both on low memory and at destruction. The pools themselves remain, so the next impact
// builds new objects through the create functions.
void VehicleDamageVisual::FlushEffectPools() {
    if (particlePool) particlePool->Clear();
    if (audioPool) audioPool->Clear();
}

Ref<ParticleSystem> VehicleDamageVisual::CreateParticles() {
    engine::SceneObject& object = engine::Instantiate(*data->collisionParticleSystem, GetTransform());
    object.SetActive(false);
    auto particles = object.GetComponent<ParticleSystem>();
    particles->SetMaxParticles(data->maxParticles);
    particles->SetNotifiesOnStop(true);
    // The callback gets the pool because PlayParticles never gives the system back itself.
    object.AddComponent<ParticleSystemCallback>().Initialize(particlePool);
    return particles;
}

Ref<AudioSource> VehicleDamageVisual::CreateAudioSource() {
    engine::SceneObject& object = engine::CreateObject("Impact Audio Source", Owner());
    auto& source = object.AddComponent<AudioSource>();
    source.SetSpatialBlend(1);
    source.SetMinDistance(data->minDistance);
    source.SetMaxDistance(data->maxDistance);
    object.SetActive(false);
    return source;
}

void VehicleDamageVisual::HandleCollisionEffects(const engine::Collision& collision) {
    // The cooldown counts from the last impact that had an effect: one that is too slow or has no
    // contacts returns before lastImpactTime is set.
    if (!IsActiveAndEnabled() || engine::Time().Now() - lastImpactTime < data->cooldownTime) return;
    const float speed = glm::length(collision.relativeVelocity);
    if (speed < data->minCollisionRelativeVelocity || collision.contacts.empty()) return;

    lastImpactTime = engine::Time().Now();
    const engine::ContactPoint& contact = collision.contacts[vehicleDamage->GetContactPointIndex(collision)];
    // With the default limits of 10 and 30 m/s, an impact at 20 m/s has intensity 0.5, which gives
    // a pitch of 1.0 and a volume of 0.75.
    const float intensity =
        engine::InverseLerp(data->minCollisionRelativeVelocity, data->maxCollisionRelativeVelocity, speed);
    PlayParticles(contact, intensity);
    if (!data->collisionSounds.empty()) PlaySound(contact.point, intensity);
}

void VehicleDamageVisual::PlayParticles(const engine::ContactPoint& contact, float intensity) {
    ParticleSystem& particles = *particlePool->Get();
    // Moved while active, in a fixed step, it would be drawn gliding over from its last place.
    particles.Owner().SetActive(false);
    particles.GetTransform().SetPositionAndRotation(contact.point, engine::LookRotation(contact.normal));
    particles.Owner().SetActive(true);
    // Over the intensity range the speed factor goes from 1 to 2 and the size factor from 0.5 to
    // 1, so the weakest impact still shows.
    particles.SetStartSpeedMultiplier(intensity + 1);
    particles.SetStartSizeMultiplier(intensity * 0.5f + 0.5f);
    particles.Play();
}

// Needs at least one collision sound, which the caller checks.
void VehicleDamageVisual::PlaySound(engine::Vector3 point, float intensity) {
    AudioSource& source = *audioPool->Get();
    source.GetTransform().SetPosition(point);
    source.SetPitch(engine::Lerp(data->minPitch, data->maxPitch, intensity));
    source.SetVolume(engine::Lerp(data->minVolume, data->maxVolume, intensity));
    source.SetClip(data->collisionSounds.at(engine::Random().Index(data->collisionSounds.size())));
    source.Play();
    StartRoutine(ReleaseLater(source));
}

engine::Routine VehicleDamageVisual::ReleaseLater(Ref<AudioSource> source) {
    // The wait ignores the clip's length, and release deactivates the source. At the lowest
    // default pitch of 0.8, two seconds cover 1.6 seconds of recorded sound.
    co_await engine::Seconds(data->audioSourceLifetime);
    audioPool->Release(source);
}

}
