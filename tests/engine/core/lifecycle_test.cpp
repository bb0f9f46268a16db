/*
 * Records the hooks that components receive and compares the order with the expected one, through
 * loading, frames, destruction and scene changes. Probe writes object name and hook into the
 * global list calls, then lets interference act from within that very hook. Tests empty the list
 * with TakeCalls, so a later check sees only what came after. Changes of activity reach the hooks
 * at once, while destruction waits for the end of the frame.
 */
#include "engine/core/type_builder.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> calls;
/// Runs inside every hook of every probe.
std::function<void(Component&, const std::string& hook)> interference;

class Probe : public Component {
    void Note(const std::string& hook) {
        calls.push_back(Name() + "." + hook);
        // Comes after the note, so a hook is on record even if the interference throws.
        if (interference) interference(*this, hook);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep(float) override { Note("step"); }
    void OnFrame(float) override { Note("frame"); }
    void OnAfterFrame(float) override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class EarlyProbe final : public Probe {
    // A lower order runs first, ahead of the place in the hierarchy.
    int ExecutionOrder() const override { return -1; }
};

class LifecycleTest : public test::WorldTest {
protected:
    LifecycleTest() {
        // Scene data names components by type, so the types must be known before a test loads any.
        RegisterTypes<Probe, EarlyProbe>();
        calls.clear();
    }
    // The function holds references to locals of a finished test. This body runs before the base
    // class is torn down, so hooks called then find nothing to run.
    ~LifecycleTest() override { interference = nullptr; }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(LifecycleTest, SceneComesToLifeByExecutionOrderThenHierarchy) {
    LoadObjects(R"([
        {"name": "A", "components": [{"type": "Probe"}], "children": [
            {"name": "Off", "components": [{"type": "Probe", "enabled": false}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]}]},
        {"name": "B", "components": [{"type": "EarlyProbe"}]}])");
    // Off is created but not enabled, and Hidden gets no hook until its object becomes active. The
    // first-frame hooks come only after the other objects have been created and enabled.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("B.create", "B.enable", "A.create", "A.enable", "Off.create", "B.first", "A.first"));

    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("B.step", "A.step", "B.frame", "A.frame", "B.after", "A.after"));

    Find("A/Hidden").SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Hidden.create", "Hidden.enable"));

    const Ref<SceneObject> a = Find("A");
    Destroy(a);
    Find("B").SetActive(false);
    // Destroy only marks the object: A still gets its hooks in the coming frame and goes at its
    // end.
    EXPECT_TRUE(a);
    // A frame of no length runs no fixed step, but Hidden gets its delayed first-frame hook. At
    // the end the disable hooks come before the destroy hooks, and Off, never enabled, has no
    // disable.
    world->RunFrame(0);
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("B.disable", "Hidden.first", "A.frame", "Hidden.frame", "A.after", "Hidden.after",
                            "A.disable", "Hidden.disable", "A.destroy", "Off.destroy", "Hidden.destroy"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndCannotSpiral) {
    Spawn<Probe>("P");
    const auto stepsIn = [&](double seconds) {
        world->RunFrame(seconds);
        return std::ranges::count(TakeCalls(), "P.step");
    };
    EXPECT_EQ(stepsIn(0.101), 5);
    // At the pace of the line above, 60 seconds would need thousands of steps. The cap keeps one
    // long frame from causing ever longer ones.
    EXPECT_EQ(stepsIn(60), 16);

    Time().SetScale(0);
    // Refused with one error, so the scale stays 0 and the next frame has no steps, though its
    // frame hooks still run.
    Time().SetScale(NAN);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    world->RunFrame(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("P.frame", "P.after"));
}

TEST_F(LifecycleTest, KeptObjectsSurviveSingleLoadsAndAdditiveLoadsKeepEverything) {
    LoadObjects(R"([{"name": "Parent", "children": [{"name": "Kept", "tag": "Kept"}]}])");
    const Ref<SceneObject> parent = Find("Parent");
    // Keeping a child takes it out of its parent's fate: Parent goes with the next single load,
    // Kept stays.
    KeepAcrossScenes(Find("Parent/Kept"));

    WriteData("scenes/Other.json", R"({"objects": [{"name": "Other", "tag": "Other"}]})");
    // Without activation the scene may be loaded but its objects cannot be found until Activate is
    // called.
    const auto load = Assets().LoadSceneAsync("Other", {.mode = SceneLoadMode::Additive, .activateOnLoad = false});
    RunFrames(3);
    EXPECT_FALSE(FindTagged("Other"));
    load.Result()->Activate();
    RunFrames();
    EXPECT_TRUE(FindTagged("Other") && parent);

    // A single load removes the additive scene as well, and its handle turns invalid.
    LoadObjects("[]");
    EXPECT_FALSE(FindTagged("Other") || parent || load.IsValid());
    EXPECT_TRUE(FindTagged("Kept"));
}

TEST_F(LifecycleTest, MisbehavingInAnyHookCostsAtMostOneLineAndTheFrameGoesOn) {
    struct Mischief {
        const char* name;
        std::size_t errors;
        std::function<void(Component&)> act;
    };
    const Mischief mischiefs[] = {
        {"throw", 1, [](Component&) { throw 42; }},
        {"dead reference", 1, [](Component&) { Ref<Probe>()->SetEnabled(true); }},
        {"destroy itself", 0, [](Component& self) { Destroy(self); }},
        {"destroy its object twice", 0, [](Component& self) { Destroy(self.Owner()), Destroy(self.Owner()); }},
        {"deactivate", 0, [](Component& self) { self.Owner().SetActive(false); }},
        {"add children", 0, [](Component& self) { CreateObject("New", self.Owner()).AddComponent<Probe>(); }},
        {"leave its scene", 0, [](Component& self) { KeepAcrossScenes(self.Owner()); }},
        {"replace its scene", 0, [](Component&) { Assets().LoadSceneAsync("Test"); }},
    };
    for (const Mischief& mischief : mischiefs) {
        for (const std::string hook : {"create", "enable", "first", "step", "frame", "after", "disable", "destroy"}) {
            SCOPED_TRACE(std::string(mischief.name) + " in " + hook);
            bool hasActed = false;
            interference = [&](Component& self, const std::string& now) {
                // Acts once per case, however often the hook is called. The flag comes last in the
                // condition, so other names and hooks leave it untouched.
                if (self.Name() == "Bad" && now == hook && !std::exchange(hasActed, true)) mischief.act(self);
            };
            LoadObjects(R"([{"name": "Bad", "components": [{"type": "Probe"}]},
                            {"name": "Good", "components": [{"type": "Probe"}]}])");
            RunFrames(3);
            EXPECT_THAT(TakeCalls(), Contains("Good.after"));
            // Unloading gives the disable and destroy hooks their turn; only then can the mischief
            // be expected to have happened in any of the eight.
            LoadObjects("[]");
            EXPECT_TRUE(hasActed);
            EXPECT_THAT(TakeErrors(), SizeIs(mischief.errors));
            // Gives the next case a clean start, for instance without an object that left its
            // scene. It runs while hasActed is still alive, since interference refers to it.
            Restart();
        }
    }
}

TEST_F(LifecycleTest, StaleReferencesAndCallbacksNeverReachTheSlotsNextUser) {
    const Ref<Probe> first = Spawn<Probe>("First");
    Signal<bool> signal;
    // Bound to the component and not to a copy, so the signal outlives its target here.
    signal.Add({first.Get(), &Probe::SetEnabled});
    Destroy(first->Owner());
    RunFrames();

    Spawn<Probe>("Second");
    // Drops the hooks of spawning. If the signal reached Second, it would be disabled and leave a
    // call in the list.
    TakeCalls();
    signal.Raise(false);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(first, nullptr);
    EXPECT_THROW(first->Name(), NullReferenceError);
}

}
}
