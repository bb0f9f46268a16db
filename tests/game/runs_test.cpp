/*
 * Plays the game across restarts to check what survives them. Tests store choices through the
 * game's own controls or write raw values to the preferences, start again, load the menu or the
 * city and read the state back. Values that the game does not know must give way to defaults, with
 * warnings. The last test repeats the in-game restart and compares live objects and heap use.
 */
#include <malloc.h>

#include "control/input/car_input_reader.h"
#include "engine/audio/audio_listener.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/localization/localized_text.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/storage/preferences.h"
#include "tests/game/city_test.h"
#include "tools/sample_service/server/sample_server.h"
#include "ui/choices/option_selector_ui_element.h"

namespace {

using engine::Preferences;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;

class RunsTest : public test::CityTest {
protected:
    RunsTest() {
        // Nothing may answer for the services, at a port where nothing can listen: another run of the game may be
        // serving on theirs.
        for (const auto& [path, text] : samples::DataPointingAt("http://127.0.0.1:0")) WriteData(path, text);
    }

    /// Starts as the game does, and returns after the frame in which the menu came to life, which is drawn as it
    /// stands then.
    void StartGame() {
        engine::Assets().LoadSceneAsync(app::FirstScene);
        // The scene loads over several frames, so this polls. The limit of 600 keeps a menu that
        // never comes from hanging the test, which then goes on in whatever scene is active.
        for (int frame = 0; frame < 600 && engine::World::Current().ActiveScene().Name() != "Menu"; ++frame) {
            RunFrames();
        }
    }

    static std::string TextOf(std::string_view path) {
        return Find(path).GetComponentInChildren<engine::Text>()->GetText();
    }
};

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
    // The choice itself is stored as 0, yet the new run starts at full volume. The fallback of -1
    // tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences().GetInt("Audio", -1), 0);
    EXPECT_EQ(engine::AudioListener::Volume(), 1);
    EXPECT_EQ(Preferences().GetString("SelectedCar"), "Sedan");
}

TEST_F(RunsTest, TheLanguageComesBackInTheFirstFrameOfTheMenuAndTheCity) {
    // Language 7 does not exist, so the menu falls back to the default, Persian.
    Preferences().SetInt("Language", 7);
    StartGame();
    EXPECT_EQ(TextOf("Canvas/Home/Panel/Play"), "شروع بازی");
    At<engine::LanguageSwitch>("Language").SetLanguageIndex(1);

    Restart();
    // No further frame may run before the text is read, or a language applied late would pass.
    StartGame();
    EXPECT_EQ(TextOf("Canvas/Home/Panel/Play"), "Play");
    EXPECT_LT(Find("Canvas/Home/Panel").GetTransform().Position().x, 280) << "It stands on the left.";
    EXPECT_EQ(First<Tolmark::Tools::OptionSelectorUIElement>().SelectedIndex(), 1);
    LoadScene("City");
    EXPECT_FALSE(At<engine::HorizontalLayout>("Hud/Tools").ReverseOrder());
    EXPECT_EQ(Preferences().GetInt("Language"), 1);
}

TEST_F(RunsTest, TheTimeScaleOutlastsARestartAndItsSliderShowsIt) {
    LoadCity();
    RunSeconds(3.1);
    At<engine::Slider>("Panels/GodMode/Rows/Time/Slider").SetValue(2);
    Press("Panels/Menu/Rows/Leave/Restart");
    RunFrames(10);
    EXPECT_EQ(engine::Time().Scale(), 2);
    EXPECT_EQ(At<engine::Slider>("Panels/GodMode/Rows/Time/Slider").Value(), 2);
    // A second look, so that a reset after the tenth frame is caught as well.
    RunSeconds(2);
    EXPECT_EQ(engine::Time().Scale(), 2);
}

TEST_F(RunsTest, StoredNonsenseDoesNoHarm) {
    Preferences().SetString("SelectedCar", "Submarine");
    Preferences().SetInt("SteeringType", 5);
    Preferences().SetInt("QualityLevel", 99);
    LoadCity();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Submarine")));
    EXPECT_TRUE(Find("Hud/Car/Steering/Wheel").IsActive());
    Press("Hud/Car/SteeringMode");
    EXPECT_TRUE(Find("Hud/Car/Steering/Buttons").IsActive());

    // A car that is gone is made anew.
    engine::Destroy(Find("Sedan"));
    RunFrames();
    Press("Hud/Tools/Repair");
    Press("Hud/Tools/Car");
    EXPECT_NO_THROW(Find("Sedan"));
}

TEST_F(RunsTest, StoredChoicesThatTheGameHasNotGiveWayToItsDefaultsWithAWarningEach) {
    LoadCity();
    // The expected values come from a run before any nonsense is stored, so the test holds
    // whatever defaults are in force.
    const int detected = engine::QualityLevel();
    const float farClip = First<engine::Camera>().FarClip();
    const float fixedStep = engine::Time().FixedStep();

    // Each row gives quality, steering and language: too large, negative, and the largest int
    // beside nearer misses, as language 2 is one past English at 1.
    const std::vector<std::array<int, 3>> nonsense{{99, 99, 7}, {-3, -5, -1}, {2147483647, 3, 2}};
    for (const auto& [quality, steering, language] : nonsense) {
        Preferences().SetInt("QualityLevel", quality);
        Preferences().SetInt("SteeringType", steering);
        Preferences().SetInt("Language", language);
        Restart();
        // Earlier warnings are dropped, so the count below covers just this start of the menu and
        // the city.
        TakeWarnings();
        StartGame();
        EXPECT_EQ(TextOf("Canvas/Home/Panel/Play"), "شروع بازی");
        LoadCity();
        EXPECT_EQ(engine::QualityLevel(), detected);
        EXPECT_EQ(First<engine::Camera>().FarClip(), farClip);
        EXPECT_EQ(engine::Time().FixedStep(), fixedStep);
        EXPECT_TRUE(Find("Hud/Car/Steering/Wheel").IsActive());
        EXPECT_FALSE(Find("Hud/Car/Steering/Buttons").IsActive());
        EXPECT_FALSE(engine::Assets().Load<Logic::Input::CarInputReader>("input/car#reader")->ReadAccelerator());

        // Each also accepts an empty list, so a failed fetch is allowed but not required.
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("Failed to fetch configurations"))) << "There is no network.";
        const auto warnings = TakeWarnings();
        for (const auto& [key, value] : {std::pair("QualityLevel", quality), std::pair("SteeringType", steering),
                                         std::pair("Language", language)}) {
            const auto naming = AllOf(HasSubstr(key), HasSubstr(std::to_string(value)));
            // Exactly one although both scenes load: the bad key is removed, so nothing is left to
            // warn of a second time.
            EXPECT_THAT(warnings, Contains(naming).Times(1)) << key;
            EXPECT_FALSE(Preferences().HasKey(key)) << "The default stands in its place.";
        }
    }
}

TEST_F(RunsTest, FiftyRestartsLeaveNothingBehind) {
    const auto restart = [this](int times) {
        for (int i = 0; i < times; ++i) {
            Press("Panels/Menu/Rows/Leave/Restart");
            RunFrames(10);
            // Collected log lines would otherwise pile up and count as heap growth.
            TakeInfos();
        }
        return std::pair(engine::LiveObjectCount(), mallinfo2().uordblks);
    };
    LoadCity();
    // Three restarts first, so that what is built once and kept is already in the baseline.
    const auto [objectsBefore, bytesBefore] = restart(3);
    const auto [objectsAfter, bytesAfter] = restart(50);
    EXPECT_EQ(objectsAfter, objectsBefore);
    // Over 50 restarts this allows just under 4,000 bytes each: a steady loss of that much fails.
    EXPECT_LT(bytesAfter, bytesBefore + 200'000);
}

}
