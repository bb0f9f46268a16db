/*
 * Raises the world's low-memory signal and counts how often the guard passes it on to its
 * listeners. Listeners are registered on the class, not on an instance, and the fixture's two
 * scene loads must still leave a single guard.
 */
#include "engine/core/asset.h"
#include "tests/support/world_test.h"
#include "world/memory/memory_guard.h"
#include "world/registration.h"

namespace {

using Logic::Global::MemoryGuard;
using testing::ElementsAre;
using testing::SizeIs;

class MemoryGuardTest : public test::WorldTest {
protected:
    MemoryGuardTest() {
        RegisterWorldTypes();
        for (int scene = 0; scene < 2; ++scene)
            LoadObjects(R"([{"name": "G", "components": [{"type": "MemoryGuard"}]}])");
    }

    int flushes = 0;
    // Kept as a member because registering twice and unregistering have to refer to the same
    // callback.
    const engine::Callback<> count = [this] { ++flushes; };
};

TEST_F(MemoryGuardTest, FlushesAtMostOnceInFiveSecondsOfRealTime) {
    EXPECT_THAT(engine::FindAll<MemoryGuard>(), SizeIs(1));
    MemoryGuard::RegisterLowMemoryListener(count);
    MemoryGuard::RegisterLowMemoryListener(count);
    engine::Time().SetScale(0);

    // The raises come at 0, 4.9 and 5.0 s: the first and last flush, the middle one is too early.
    // A doubly registered callback would give 4.
    for (const double pause : {0.0, 4.9, 0.1}) {
        RunSeconds(pause);
        world->lowMemory.Raise();
    }
    EXPECT_EQ(flushes, 2);

    MemoryGuard::UnregisterLowMemoryListener(count);
    RunSeconds(6);
    world->lowMemory.Raise();
    EXPECT_EQ(flushes, 2);
}

TEST_F(MemoryGuardTest, AThrowingListenerStopsNeitherTheOthersNorTheUnloading) {
    WriteData("unused.json", R"({"type": "IntVariable"})");
    engine::Assets().LoadAny("unused");
    MemoryGuard::RegisterLowMemoryListener([] { throw std::runtime_error("Broken"); });
    // Registers during the flush itself; the count of 1 after a single raise shows that the
    // newcomer is still called.
    MemoryGuard::RegisterLowMemoryListener([this] { MemoryGuard::RegisterLowMemoryListener(count); });
    world->lowMemory.Raise();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("MemoryGuard listener threw: Broken"));
    EXPECT_EQ(flushes, 1);
    EXPECT_FALSE(engine::Assets().IsLoaded("unused"));

    Restart();
    EXPECT_EQ(flushes, 1);
}

}
