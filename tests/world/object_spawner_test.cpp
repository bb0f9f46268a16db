/*
 * Runs a spawner against a scene with a target at the origin and a large block on one side, then
 * looks up the spawned objects by tag. Load writes the prefabs and the settings as data files
 * before it loads the scene that refers to them. The tests then move the objects or the target, or
 * signal low memory, and check which objects stay, go back or return from the pool.
 */
#include <limits>

#include "tests/support/world_test.h"
#include "world/helpers/fallen_out.h"
#include "world/registration.h"
#include "world/spawning/object_spawner.h"

namespace {

using engine::FindAllTagged;
using engine::Vector3;
using Logic::ObjectSpawning::ObjectSpawner;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

class ObjectSpawnerTest : public test::WorldTest {
protected:
    // Takes the settings as bare JSON properties, without braces, and splices them in after a
    // SpawnInterval of 0, which spares the tests any waiting between spawns. The block spans x
    // from 0 to 100, so it obstructs the half of the ring where x is positive.
    void Load(std::string_view settings) {
        RegisterWorldTypes();
        WriteData("rare.json", R"({"name": "Rare", "tag": "Rare"})");
        WriteData("common.json", R"({"name": "Common", "tag": "Common", "components": [{"type": "BoxCollider"}]})");
        WriteData("spawning.json", fmt::format(R"({{"type": "ObjectSpawnerData", "SpawnInterval": 0, {}}})", settings));
        LoadObjects(R"([
            {"name": "Guard", "components": [{"type": "MemoryGuard"}]},
            {"name": "Target"},
            {"name": "Block", "layer": "Ground", "position": [50, 0, 0], "components": [
                {"type": "BoxCollider", "size": [100, 100, 100]}]},
            {"name": "Spawner", "components": [{"type": "ObjectSpawner", "targetTransform": "/Target", "data": "spawning"}]}])");
    }
};

TEST_F(ObjectSpawnerTest, SpawnsByWeightOnTheRingOutOfViewAndClearOfObstructions) {
    Load(R"("Prefabs": [["rare", 1], ["common", 3]], "MaxConcurrentObjects": 200, "ObstructionLayers": "Ground",
            "DebugMode": true)");
    RunSeconds(5);
    const auto common = FindAllTagged("Common");
    EXPECT_EQ(common.size() + FindAllTagged("Rare").size(), 200u);
    // Weights of 1 and 3 give 200 * 3 / 4 = 150 expected. The standard deviation is about 6, so a
    // margin of 20 is more than three of them.
    EXPECT_NEAR(common.size(), 150, 20);
    for (const auto& object : common) {
        const Vector3 at = object->GetTransform().Position();
        const float distance = std::hypot(at.x, at.z);
        EXPECT_TRUE(distance >= 18 && distance <= 30 && at.y >= 0 && at.y <= 10);
        // The target sits at the origin and faces +z, so a position is also the direction from the
        // target to the object.
        EXPECT_GT(engine::AngleBetween(at, engine::WorldForward), 55);
        EXPECT_LT(at.x, -1.9f);
    }
    const auto warnings = TakeWarnings();
    EXPECT_THAT(warnings, Contains("Position rejected: Colliding with Block"));
    EXPECT_THAT(warnings, Contains("Position rejected: Edge raycast hit obstruction"));
    EXPECT_THAT(engine::DebugDrawing::Gather().Triangles(), testing::Not(IsEmpty()));
}

TEST_F(ObjectSpawnerTest, ADistantObjectGoesOnlyOutOfViewAndIsReused) {
    Load(R"("Prefabs": [["rare"]], "MaxConcurrentObjects": 1)");
    RunFrames(2);
    const auto object = engine::FindTagged("Rare");
    // Straight ahead and at twice the greatest spawn distance of 30: far away, but in view.
    object->GetTransform().SetPosition({0, 0, 60});
    RunFrames(2);
    EXPECT_TRUE(object->IsActive());

    Find("Target").GetTransform().SetEulerAngles({0, 180, 0});
    RunFrames();
    EXPECT_FALSE(object->IsActive());
    RunFrames();
    EXPECT_EQ(engine::FindTagged("Rare"), object);
}

TEST_F(ObjectSpawnerTest, OneThatFellOutOfTheWorldGoesBackEvenInView) {
    Load(R"("Prefabs": [["common"]], "MaxConcurrentObjects": 1)");
    RunFrames(2);
    const auto object = engine::FindTagged("Common");
    object->GetTransform().SetPosition({0, -40, 60});
    RunFrames(2);
    EXPECT_TRUE(object->IsActive());

    // Ten times the earlier position, so the direction from the target is the same and the object
    // is still in view.
    object->GetTransform().SetPosition({0, -400, 600});
    RunFrames();
    EXPECT_FALSE(object->IsActive());
}

TEST(FallenOut, APositionThatIsNoNumberHasFallenOut) {
    using Logic::Global::HasFallenOut;
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Comparisons with NaN are false, so a plain test for y below the limit would miss it. Upward
    // infinity counts as fallen too, while the limit itself and far but finite positions do not.
    EXPECT_TRUE(HasFallenOut({0, NotANumber, 0}));
    EXPECT_TRUE(HasFallenOut(Vector3(NotANumber)));
    EXPECT_TRUE(HasFallenOut({NotANumber, 0, 0}));
    EXPECT_TRUE(HasFallenOut({0, 0, NotANumber}));
    EXPECT_TRUE(HasFallenOut({0, -Infinity, 0}));
    EXPECT_TRUE(HasFallenOut({0, Infinity, 0}));
    EXPECT_TRUE(HasFallenOut({Infinity, 0, 0}));
    EXPECT_FALSE(HasFallenOut({0, Logic::Global::LowestHeight, 0}));
    EXPECT_FALSE(HasFallenOut({1e6f, 1e6f, -1e6f}));
}

TEST_F(ObjectSpawnerTest, ReplacesWhatOthersDestroyAndGivesAllBackOnLowMemory) {
    Load(R"("Prefabs": [["rare"]], "MaxConcurrentObjects": 4, "MaxPoolSize": 1)");
    RunFrames(10);
    engine::Destroy(engine::FindTagged("Rare"));
    RunFrames(10);
    const auto out = FindAllTagged("Rare");
    EXPECT_THAT(out, SizeIs(4));

    // Disabled first, or it could spawn replacements before the check. Of the four objects the
    // pool keeps one, as MaxPoolSize says, and the other three references turn null.
    First<ObjectSpawner>().SetEnabled(false);
    world->lowMemory.Raise();
    RunFrames();
    EXPECT_THAT(FindAllTagged("Rare"), IsEmpty());
    EXPECT_EQ(std::ranges::count(out, nullptr), 3);
}

}
