/*
 * Follows scene loads frame by frame, through the loader, the bootstrapper and the helper with its
 * handles. The fixture writes one scene file, so other keys fail until a test writes theirs.
 * Results are read after RunFrames, since a load does not finish within the call that starts it.
 */
#include "tests/support/world_test.h"
#include "world/registration.h"
#include "world/scenes/addressable_scene_bootstrapper.h"
#include "world/scenes/scene_loader.h"

namespace {

using namespace Logic::Global;
using namespace Tolmark::Core;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SceneLoadingTest : public test::WorldTest {
protected:
    SceneLoadingTest() {
        RegisterWorldTypes();
        WriteData("scenes/Next.json", R"({"objects": [{"name": "Next", "tag": "Next"}]})");
    }
};

TEST_F(SceneLoadingTest, TheLoaderActivatesOneFrameAfterTheLoadAndStaysOnAFailure) {
    LoadObjects(R"([{"name": "Loader", "components": [{"type": "SceneLoader", "initialSceneName": "Nowhere"}]}])");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to load scene: Nowhere"));

    // A Ref reads as null once its object is destroyed, which is how the test sees the old scene
    // go.
    const engine::Ref<SceneLoader> loader = First<SceneLoader>();
    loader->LoadScene("Next");
    loader->LoadScene("Next");
    RunFrames();
    // After one frame the load is finished but the old scene still stands; the next frame
    // activates the new one.
    EXPECT_TRUE(loader && !engine::Assets().IsLoading());
    RunFrames();
    EXPECT_FALSE(loader);
    EXPECT_THAT(engine::FindAllTagged("Next"), SizeIs(1));
    EXPECT_EQ(CurrentSceneHandle::handle.Result(), world->ActiveScene());
}

TEST_F(SceneLoadingTest, TheBootstrapperAddsItsSceneOnce) {
    LoadObjects(
        R"([{"name": "B", "components": [{"type": "AddressableSceneBootstrapper", "sceneReference": "Next"}]}])");
    RunFrames();
    // The component has already loaded its scene on its own by now, so this call may only warn.
    First<AddressableSceneBootstrapper>().LoadScene();
    RunFrames(2);
    EXPECT_THAT(engine::FindAllTagged("Next"), SizeIs(1));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'Next' is already loaded")));
}

TEST_F(SceneLoadingTest, ASecondCallSharesTheTrueOutcomeAndAFailedKeyCanBeTriedAgain) {
    AddressablesHelper helper;
    std::vector<bool> outcomes;
    const auto load = [&] {
        return helper.LoadSceneAsync("Late", engine::SceneLoadMode::Additive, true, 100,
                                     engine::SceneReleaseMode::WhenSceneUnloads,
                                     [&](const auto& result) { outcomes.push_back(result.IsSuccess()); });
    };
    load();
    // Shares the pending load: one error is logged, yet both callbacks report the failure, which
    // gives the two leading false values.
    const auto second = load();
    EXPECT_FALSE(second.IsDone());
    RunFrames();
    EXPECT_FALSE(second.Result());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[AddressablesHelper] Failed to load scene with key: Late.")));

    WriteData("scenes/Late.json", "{}");
    const auto retry = load();
    RunFrames();
    EXPECT_TRUE(retry.Result()->IsRunning());
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
}

}
