#include <malloc.h>

#include "engine/audio/audio_listener.h"
#include "engine/render/quality.h"
#include "engine/storage/preferences.h"
#include "tests/game/city_test.h"

namespace {

using engine::Preferences;
using testing::Contains;
using testing::HasSubstr;

using RunsTest = test::CityTest;

TEST_F(RunsTest, TheTierAndTheSteeringModeComeBackButNotTheSilence) {
    LoadCity();
    Press("Panels/Menu/Rows/Quality/High");
    Press("Panels/Menu/Rows/Sound/SoundOff");
    Press("Hud/Car/SteeringMode");
    EXPECT_EQ(engine::AudioListener::Volume(), 0);

    Restart();
    LoadCity();
    EXPECT_EQ(engine::QualityLevel(), 2);
    EXPECT_TRUE(Find("Hud/Car/Steering/Buttons").IsActive());
    EXPECT_FALSE(Find("Hud/Car/Steering/Wheel").IsActive());
    EXPECT_EQ(Preferences().GetInt("Audio", -1), 0);
    EXPECT_EQ(engine::AudioListener::Volume(), 1);
    EXPECT_EQ(Preferences().GetString("SelectedCar"), "Sedan");
}

TEST_F(RunsTest, StoredNonsenseDoesNoHarm) {
    Preferences().SetString("SelectedCar", "Submarine");
    Preferences().SetInt("SteeringType", 5);
    Preferences().SetInt("QualityLevel", 99);
    LoadCity();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Submarine")));
    EXPECT_FALSE(Find("Hud/Car/Steering/Wheel").IsActive());
    Press("Hud/Car/SteeringMode");
    EXPECT_TRUE(Find("Hud/Car/Steering/Wheel").IsActive());

    // A car that is gone is made anew.
    engine::Destroy(Find("Sedan"));
    RunFrames();
    Press("Hud/Tools/Repair");
    Press("Hud/Tools/Car");
    EXPECT_NO_THROW(Find("Sedan"));
}

TEST_F(RunsTest, FiftyRestartsLeaveNothingBehind) {
    const auto restart = [this](int times) {
        for (int i = 0; i < times; ++i) {
            Press("Panels/Menu/Rows/Leave/Restart");
            RunFrames(10);
            TakeInfos();
        }
        return std::pair(engine::LiveObjectCount(), mallinfo2().uordblks);
    };
    LoadCity();
    const auto [objectsBefore, bytesBefore] = restart(3);
    const auto [objectsAfter, bytesAfter] = restart(50);
    EXPECT_EQ(objectsAfter, objectsBefore);
    EXPECT_LT(bytesAfter, bytesBefore + 200'000);
}

}
