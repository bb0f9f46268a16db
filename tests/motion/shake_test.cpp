/*
 * Checks camera shakes that are added and removed by preset, and the processor that turns a value
 * into an intensity. Tests of the movement measure the largest distance from rest over a span, and
 * compare exactly where the pose must be restored or must not change. Presets loaded by key are
 * shared objects, so what the processor writes to one shows in the test's own reference.
 */
#include "engine/core/scene_object.h"
#include "motion/registration.h"
#include "motion/shake/shake_processor.h"
#include "motion/shake/transform_shaker.h"
#include "tests/support/matchers.h"
#include "tests/support/world_test.h"

namespace Logic::Global {
namespace {

using Data::Global::TransformShakePreset;
using engine::Vector3;

/// A camera that rests at (0, 2, 0).
class ShakerTest : public test::WorldTest {
protected:
    ShakerTest() {
        RegisterMotionTypes();
        WriteData("shakes.json", R"({
            "bump": {"type": "TransformShakePreset"},
            "rumble": {"type": "TransformShakePreset", "infiniteDuration": true},
            "numb": {"type": "TransformShakePreset", "positionInfluence": [0, 0, 0], "rotationInfluence": [0, 0, 0]}
        })");
        // The same name in another file, to show that removal goes by name and not by object.
        WriteData("other.json", R"({"rumble": {"type": "TransformShakePreset", "infiniteDuration": true}})");
        LoadObjects(R"([{"name": "Camera", "position": [0, 2, 0], "components": [
                          {"type": "TransformShaker", "target": "."},
                          {"type": "TransformShakeProcessor", "presets": ["shakes#bump"], "maxValue": 100,
                           "minValue": 20, "setIntensity": true, "ascendingIntensity": true}]}])");
        shaker = First<TransformShaker>();
    }

    static engine::Ref<TransformShakePreset> Preset(const std::string& key) {
        return engine::Assets().Load<TransformShakePreset>(key);
    }

    static engine::Transform& Camera() { return Find("Camera").GetTransform(); }

    /// The farthest that the camera gets from its rest in that time.
    float LargestOffset(double seconds) {
        float largest = 0;
        // Rounded, since the quotient may fall just below a whole number and lose a frame.
        // Successive calls measure successive spans.
        for (int frame = 0; frame < engine::RoundToInt(seconds / FrameSeconds); ++frame) {
            RunFrames();
            largest = std::max(largest, glm::distance(Camera().LocalPosition(), Vector3(0, 2, 0)));
        }
        return largest;
    }

    engine::Ref<TransformShaker> shaker;
};

// The spans are 0 to 0.3 s and 0.3 to 0.9 s; 0.15 s more takes the clock past 1 s, by when the
// shake must be gone.
TEST_F(ShakerTest, AFiniteShakeFadesOutAndLeavesThePoseExactlyAsItWas) {
    shaker->AddPreset(Preset("shakes#bump"));
    const float early = LargestOffset(0.3);
    const float late = LargestOffset(0.6);
    EXPECT_GT(early, 0.05f);
    EXPECT_LT(late, early);
    EXPECT_LE(early, 1.3125f * std::sqrt(3.0f));

    RunSeconds(0.15);
    EXPECT_THAT(shaker->Presets(), testing::IsEmpty());
    // No tolerance: offsets that were added and subtracted again could leave a rounding error.
    EXPECT_EQ(Camera().LocalPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(Camera().LocalRotation(), engine::Quaternion());
}

TEST_F(ShakerTest, AnEndlessShakeLastsUntilItsNameIsRemovedAndThenEasesBack) {
    shaker->AddPreset(Preset("shakes#rumble"));
    shaker->AddPreset(Preset("shakes#numb"));
    RunSeconds(3);
    EXPECT_GT(LargestOffset(0.5), 0.05f);
    EXPECT_EQ(shaker->Presets().size(), 1);  // What has no influence still counts down.

    shaker->RemovePreset(Preset("other#rumble"));
    EXPECT_THAT(shaker->Presets(), testing::IsEmpty());
    const Vector3 shaken = Camera().LocalPosition();
    RunFrames();
    const float fraction = static_cast<float>(FrameSeconds) * 10;
    // A frame closes ten times its own length of the gap: one of 0.02 s would close a fifth.
    EXPECT_THAT(Camera().LocalPosition(), test::IsNear(engine::Lerp(shaken, {0, 2, 0}, fraction), 1e-5f));
    RunSeconds(1);
    EXPECT_THAT(Camera().LocalPosition(), test::IsNear({0, 2, 0}, 1e-4f));
}

TEST_F(ShakerTest, NothingMovesWhileTheGameIsPaused) {
    shaker->AddPreset(Preset("shakes#bump"));
    RunSeconds(0.2);
    const Vector3 shaken = Camera().LocalPosition();
    engine::Time().SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Camera().LocalPosition(), shaken);
    engine::Time().SetScale(1);
    // 0.2 + 0.5 = 0.7 s of game time, so the shake is still on; with the pause counted it would be
    // 2.7 s and long over.
    RunSeconds(0.5);
    EXPECT_THAT(shaker->Presets(), testing::SizeIs(1));
}

TEST_F(ShakerTest, TheProcessorDrivesTheIntensityUntilThePresetIsAddedAgain) {
    const auto bump = Preset("shakes#bump");
    bump->intensity = 2;
    auto& processor = First<TransformShakeProcessor>();
    // Value / 100 * intensity 2, with the value held to 20..100: 50 gives 1, while 0 and -30 both
    // count as 20 and give 0.4.
    const std::pair<float, float> rows[] = {{50, 1}, {100, 2}, {0, 0.4f}, {-30, 0.4f}};
    for (const auto& [value, intensity] : rows) {
        processor.SetCurrentValue(value);
        EXPECT_FLOAT_EQ(bump->currentIntensity, intensity) << value;
    }
    // The last row left 0.4; adding the preset sets the current intensity back to 2.
    shaker->AddPreset(bump);
    EXPECT_EQ(bump->currentIntensity, 2);
}

}
}
