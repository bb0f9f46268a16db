/*
 * Sets up a pretend device, loads a scene with a quality manager and a camera extension, and
 * checks which tier comes into force. Without a stored tier the manager compares the device with
 * the profiles; a stored and valid one takes precedence, and an invalid one is dropped in favour
 * of detection. The extension then applies its own camera distance and frame rate for the tier,
 * which is how the tests see that the choice has reached it.
 */
#include <functional>

#include "engine/platform/device_info.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/storage/preferences.h"
#include "tests/support/world_test.h"
#include "world/quality/quality_settings_manager.h"
#include "world/registration.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class QualityTest : public test::WorldTest {
protected:
    QualityTest() {
        RegisterWorldTypes();
        WriteData("tiers.json", R"({
            "low": {"type": "QualitySettingsData", "systemMemory": 2048, "graphicsMemory": 1024, "processorFrequency": 1200},
            "medium": {"type": "QualitySettingsData", "qualityIndex": "Medium", "systemMemory": 4096, "processorFrequency": 1800},
            "mediumToo": {"type": "QualitySettingsData", "qualityIndex": "Medium", "systemMemory": 1, "processorFrequency": 1800},
            "more": {"type": "QualitySettingsExtensionData", "qualityIndex": "Medium", "maxCameraDistance": 250, "fps": 45}})");
    }

    // The device has to be described before the scene loads, because the manager reads it from
    // then on. Each call loads the scene anew, so a test can try several devices.
    void Start(int memory, int frequency) {
        engine::DeviceInfo& device = engine::ThisDevice();
        device.systemMemory = memory;
        device.processorFrequency = frequency;
        device.graphicsMemory = 2048;
        device.processorCount = 4;
        LoadObjects(R"([
            {"name": "Manager", "components": [{"type": "SetFPS"}, {"type": "QualitySettingsManager",
                "availableQualitySettings": ["tiers#low", "tiers#medium", "tiers#mediumToo"]}]},
            {"name": "Camera", "components": [{"type": "Camera"},
                {"type": "QualitySettingsExtension", "availableQualitySettings": ["tiers#more"]}]}])");
    }
};

TEST_F(QualityTest, TheBestProfileThatTheDeviceMeetsIsAppliedButNotStored) {
    Start(1024, 1200);
    EXPECT_THAT(TakeInfos(), Contains("No matching quality settings found. Using fallback quality index."));
    // Meets the low profile exactly in memory, and misses both Medium profiles by one in
    // frequency.
    Start(2048, 1799);
    EXPECT_EQ(engine::QualityLevel(), 1);
    EXPECT_EQ(engine::Time().TargetFrameRate(), 240);

    // Equal values count as met. This device satisfies all three profiles, and the log must name
    // the Medium one that asks for 4096 MB.
    Start(4096, 1800);
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Quality Medium (Thresholds - System: 4096MB")));
    EXPECT_EQ(First<engine::Camera>().FarClip(), 250);
    EXPECT_EQ(engine::Time().FixedStep(), 0.01f);
    EXPECT_EQ(engine::Time().TargetFrameRate(), 45);
    EXPECT_FALSE(engine::Preferences().HasKey("QualityLevel"));
}

TEST_F(QualityTest, AStoredTierHoldsOverDetectionAndTheManagerMayGoBeforeTheExtension) {
    engine::Preferences().SetInt("QualityLevel", 2);
    // A device that meets no profile, so level 2 can only come from the stored value.
    Start(1, 1);
    EXPECT_EQ(engine::QualityLevel(), 2);
    EXPECT_THAT(TakeInfos(), Not(Contains(HasSubstr("Hardware details:"))));

    engine::Destroy(Find("Manager"));
    RunFrames();
    // The extension is switched off when its manager is already gone; the step has to run through
    // without it.
    Find("Camera").SetActive(false);
}

TEST_F(QualityTest, AStoredTierThatTheEngineHasNotGivesWayToDetectionWithOneWarning) {
    const std::vector<std::function<void()>> stores{
        [] { engine::Preferences().SetInt("QualityLevel", 99); },
        [] { engine::Preferences().SetInt("QualityLevel", engine::QualityLevelCount()); },
        [] { engine::Preferences().SetInt("QualityLevel", -3); },
        [] { engine::Preferences().SetInt("QualityLevel", 2147483647); },
        [] { engine::Preferences().SetString("QualityLevel", "2"); },
    };
    for (const auto& store : stores) {
        store();
        Start(4096, 1800);
        EXPECT_EQ(engine::QualityLevel(), 2);
        EXPECT_EQ(First<engine::Camera>().FarClip(), 250);
        EXPECT_EQ(engine::Time().TargetFrameRate(), 45);
        EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Hardware details:")));
        // Exactly one warning in each round also shows that taking the messages clears them for
        // the next.
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("QualityLevel")));
        EXPECT_FALSE(engine::Preferences().HasKey("QualityLevel"));
    }
}

}
