/*
 * Hits a car with made-up contacts and checks the dents, the health of its parts, and the sparks
 * and sounds that answer. The contact handler is called directly, so speed, point and normal are
 * exact and no collision has to be simulated. All panels start from one mesh asset, yet are
 * compared through the mesh each filter shows, so damage to one must leave the others and the
 * asset as they were. Tuning is read from loaded data, which some tests change between hits.
 */
#include "engine/render/mesh.h"
#include "tests/support/matchers.h"
#include "tests/support/world_test.h"
#include "vehicles/damage/advanced_vehicle_damage.h"
#include "vehicles/damage/vehicle_damage_visual.h"
#include "vehicles/registration.h"

namespace Logic::Vehicle::Damage {
namespace {

using engine::Vector3;
using test::IsNear;
using testing::ElementsAre;

/// A car at x = 100, whose meshes are three vertices across its nose and one far behind. It is hit on the nose.
class DamageTest : public test::WorldTest {
protected:
    // The triangle uses the last three vertices. The first belongs to no triangle, but it sits
    // right at the point of impact and is dented like the others.
    inline static const std::vector<Vector3> Undamaged{{0, 0, 0}, {-0.75f, 0, 0}, {0.75f, 0, 0}, {0, 0, -3}};

    DamageTest() {
        RegisterVehicleTypes();
        WriteData("spark.json", R"({"name": "Spark", "components": [
            {"type": "ParticleSystem", "loop": false, "duration": 0.01, "burst": 50, "lifetime": [1, 1]}]})");
        WriteData("tuning.json", R"({
            "advanced": {"type": "AdvancedVehicleDamageData", "autoAssignMeshes": false,
                         "deformationRadius": 1, "deformationDepthOffset": 0.5},
            "automatic": {"type": "AdvancedVehicleDamageData"},
            "simple": {"type": "SimpleVehicleDamageData", "deformationRadius": 1, "deformationDepthOffset": 0.5,
                       "deformationMultiplier": 0.01, "maxVertexDeformations": 2, "contactIndex": "Last"},
            "effects": {"type": "VehicleDamageVisualData", "collisionParticleSystem": "spark",
                        "particlesMaxCapacity": 2, "collisionSounds": ["sounds/impact_1.wav"]}})");
    }

    // The panels A and B lie at the car's origin and Far 1.5 m behind it, outside the radius of 1
    // around a hit on the nose. Off is inactive. The argument is a list of JSON components
    // separated by commas, without brackets.
    void LoadCar(const std::string& components) {
        LoadObjects(R"([{"name": "Guard", "components": [{"type": "MemoryGuard"}]},
            {"name": "Car", "position": [100, 0, 0], "components": [)" +
                    components + R"(], "children": [
                {"name": "A", "components": [{"type": "MeshFilter", "mesh": "panel"}]},
                {"name": "B", "components": [{"type": "MeshFilter", "mesh": "panel"}]},
                {"name": "Far", "position": [0, 0, -1.5], "components": [{"type": "MeshFilter", "mesh": "panel"}]},
                {"name": "Off", "active": false, "components": [{"type": "MeshFilter", "mesh": "panel"}]}]}])");
    }

    static void Hit(float speed, std::vector<engine::ContactPoint> contacts = {{{100, 0, 0}, {0, 0, -1}}}) {
        // Looked up by the base type, so the same hit serves the advanced and the simple damage.
        First<VehicleDamageBase>().OnContactEnter({.relativeVelocity = {0, 0, -speed}, .contacts = contacts});
    }

    static const std::vector<Vector3>& Vertices(const std::string& name) {
        return Find("Car/" + name).GetComponent<engine::MeshFilter>()->ShownMesh()->Vertices();
    }

    // Pooled objects that wait for reuse are inactive, so the search mode tells those in use from
    // all that exist.
    template <class T>
    static std::size_t CountOf(engine::Search search) {
        return engine::FindAll<T>(search).size();
    }

    // This initializer runs after the base class is built and before the constructor body, so the
    // mesh is registered before a scene can refer to it.
    engine::Ref<engine::Asset> panel = engine::Assets().Add(
        "panel", std::make_unique<engine::Mesh>(engine::MeshData{.vertices = Undamaged, .indices = {1, 2, 3}}));
};

TEST_F(DamageTest, AdvancedDamageWearsAndDentsOnlyTheWeakPartsNearTheImpactUntilTheRepair) {
    LoadCar(R"({"type": "AdvancedVehicleDamage", "data": "tuning#advanced",
                "vehicleParts": [[null, 0, 1, 0], ["./A"], ["./B", 1, 1, 0.5], ["./Far", 0, 1, 0.5]]})");
    auto& damage = First<AdvancedVehicleDamage>();
    std::vector<float> totals, healths;
    damage.getTotalHealth.AddListener([&](float health) { totals.push_back(health); });
    damage.vehicleParts[1].onHealthChanged.AddListener([&](float health) { healths.push_back(health); });

    // Too slow a hit and a hit without contacts both leave the meshes alone and raise no health
    // event.
    Hit(10);
    Hit(40, {});
    EXPECT_EQ(Vertices("A"), Undamaged);
    EXPECT_THAT(totals, ElementsAre());

    // The falloff is 0.5 and the strength factor 0.25, so the damage is 5 and the dent's speed 5 x 0.25 x 0.975.
    Hit(40);
    // That makes a dent of about 0.061. The 0.975 is the health left after this same hit, so
    // health is reduced before the dent is worked out. The last vertex lies 3 m back, beyond the
    // radius.
    EXPECT_THAT(Vertices("A")[0], IsNear({0, 0, -0.5f * 0.1f * 1.21875f}, 1e-5f));
    EXPECT_EQ(Vertices("A")[3], Undamaged[3]);
    for (const char* untouched : {"B", "Far", "Off"}) EXPECT_EQ(Vertices(untouched), Undamaged) << untouched;

    // The repair restores the health too and reports it. The loss of 0.025 on A had lowered the
    // total by half as much, to 0.9875.
    damage.ResetMeshes();
    EXPECT_EQ(Vertices("A"), Undamaged);
    EXPECT_THAT(healths, ElementsAre(testing::FloatEq(0.975f), 1));
    EXPECT_THAT(totals, ElementsAre(testing::FloatEq(0.9875f), 1));

    // The hit costs 0.025 of health, more than is left, so the health stops at 0. The dent does
    // not vanish with it: its health factor goes no lower than 0.2, which gives 0.0125.
    damage.vehicleParts[1].currentHealth = 0.01f;
    Hit(40);
    EXPECT_EQ(damage.vehicleParts[1].currentHealth, 0);
    EXPECT_THAT(Vertices("A")[0], IsNear({0, 0, -0.5f * 0.1f * 1.25f * 0.2f}, 1e-5f));
}

TEST_F(DamageTest, AssigningMeshesReplacesThePartsWithTheActiveOnes) {
    LoadCar(R"({"type": "AdvancedVehicleDamage", "data": "tuning#automatic", "vehicleParts": [["./Off"]]})");
    const auto& parts = First<AdvancedVehicleDamage>().vehicleParts;
    // Off, the one part the scene names, is dropped, and the three active panels A, B and Far take
    // its place.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].meshFilter->Name(), "A");
    EXPECT_EQ(parts[0].strength, 0.3f);
}

TEST_F(DamageTest, SimpleDamageTakesTheChosenContactAndKeepsToTheCap) {
    LoadCar(R"({"type": "SimpleVehicleDamage", "data": "tuning#simple"})");
    // The first contact is 100 m away, so a dent shows that the last one was used. The deformation
    // point lies 0.5 behind the nose, so the falloff is 0.5 and the dent 20 x 0.5 x 0.01 = 0.1.
    Hit(20, {{{0, 0, 0}, {}}, {{100, 0, 0}, {}}});
    for (const char* name : {"A", "B"}) {
        EXPECT_THAT(Vertices(name)[0], IsNear({0, 0, -0.1f}));
        // Both side vertices are about 0.9 from the deformation point and so within the radius,
        // but the cap of 2 for each mesh is used up before the third vertex.
        EXPECT_NE(Vertices(name)[1], Undamaged[1]);
        EXPECT_EQ(Vertices(name)[2], Undamaged[2]);
    }

    // The offset of 0.5 puts the deformation point at z = -1.5, exactly on this vertex. There is
    // no direction to push it in, and a NaN from a zero length would fail the comparison.
    Hit(20, {{{100, 0, -1}, {}}});
    EXPECT_EQ(Vertices("Far")[0], Undamaged[0]) << "It lies on the deformation point.";

    for (const bool stops : {false, true}) {
        engine::Assets().Load<Data::Vehicle::SimpleVehicleDamageData>("tuning#simple")->stopAtDeformationPoint = stops;
        // Repaired first, or the dents of earlier hits would add to this one. The dent would be
        // 160 x 0.5 x 0.01 = 0.8, but with the stop it ends at the deformation point, 0.5 deep.
        First<VehicleDamageBase>().ResetMeshes();
        Hit(160);
        EXPECT_THAT(Vertices("A")[0], IsNear({0, 0, stops ? -0.5f : -0.8f}));
    }
}

TEST_F(DamageTest, LowMemoryRepairsAndRemovesOnlyTheDamageThatAllowsIt) {
    for (const bool releases : {true, false}) {
        LoadCar(fmt::format(R"({{"type": "SimpleVehicleDamage", "data": "tuning#simple",
                                 "releaseBuffersOnLowMemory": {}}})",
                            releases));
        Hit(20);
        world->lowMemory.Raise();
        // The component is still there right after the signal, so a late hit can reach it. With
        // release allowed, that hit must leave no dent behind either.
        Hit(20);
        RunSeconds(6);
        EXPECT_EQ(Vertices("A") == Undamaged, releases);
        EXPECT_EQ(!engine::FindFirst<VehicleDamageBase>(), releases);
    }
}

TEST_F(DamageTest, ImpactEffectsScaleWithTheSpeedAndReturnToTheirPools) {
    using engine::AudioSource, engine::ParticleSystem;
    using enum engine::Search;
    // The damage may not release itself here, because the hits after the low memory signal still
    // go through it.
    LoadCar(R"({"type": "AdvancedVehicleDamage", "data": "tuning#advanced", "releaseBuffersOnLowMemory": false},
               {"type": "VehicleDamageVisual", "data": "tuning#effects", "vehicleDamage": "."})");
    RunSeconds(0.2);
    Hit(20, {{{100, 1, 0}, {1, 0, 0}}});
    RunSeconds(0.05);
    // Only 0.05 s after the first hit, this one gets no effect of its own. The figures below
    // therefore belong to the hit at speed 20, with its own point and normal.
    Hit(30);
    ASSERT_EQ(CountOf<ParticleSystem>(ActiveOnly), 1u);

    const auto& sparks = First<ParticleSystem>();
    EXPECT_EQ(sparks.ParticleCount(), 20);
    EXPECT_EQ(sparks.StartSpeedMultiplier(), 1.5f);
    EXPECT_EQ(sparks.StartSizeMultiplier(), 0.75f);
    EXPECT_THAT(sparks.GetTransform().Position(), IsNear({100, 1, 0}));
    EXPECT_THAT(sparks.GetTransform().Forward(), IsNear({1, 0, 0}));
    const auto& sound = First<AudioSource>();
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(sound.Pitch(), 1);
    EXPECT_FLOAT_EQ(sound.Volume(), 0.75f);

    // At 0.15 s apart each hit counts, so three more effects join the first while it is still
    // running.
    for (int i = 0; i < 3; ++i) {
        RunSeconds(0.15);
        Hit(20);
    }
    EXPECT_EQ(CountOf<ParticleSystem>(ActiveOnly), 4u);
    RunSeconds(2.1);
    EXPECT_EQ(CountOf<ParticleSystem>(ActiveOnly) + CountOf<AudioSource>(ActiveOnly), 0u);
    // All four effects have ended. The particle pool keeps 2 as its capacity says and the rest are
    // destroyed, while all 4 sound sources are kept.
    EXPECT_EQ(CountOf<ParticleSystem>(IncludeInactive), 2u);
    EXPECT_EQ(CountOf<AudioSource>(IncludeInactive), 4u);

    // The hit takes one object from each pool. The signal clears the idle ones, and the one in use
    // still returns to its pool afterwards.
    Hit(20);
    world->lowMemory.Raise();
    RunSeconds(2.1);
    EXPECT_EQ(CountOf<ParticleSystem>(IncludeInactive), 1u) << "Only what was in use outlives the flush.";
    EXPECT_EQ(CountOf<AudioSource>(IncludeInactive), 1u);

    Hit(20);
    // The visual goes while its sparks are in the air, so they have no pool to return to and must
    // still be gone after their lifetime of 1 s.
    engine::Destroy(First<VehicleDamageVisual>());
    RunSeconds(1.2);
    EXPECT_EQ(CountOf<ParticleSystem>(IncludeInactive), 0u);
}

}
}
