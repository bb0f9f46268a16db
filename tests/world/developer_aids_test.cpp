/*
 * Checks four developer tools: the field editor, the frame rate display, the log panel and the
 * event benchmark. Each test writes small data files or scene objects as JSON, lets the components
 * start, and then works the controls or calls the logger. Results are read from the text on
 * screen, the edited object or the engine's log. The types must be registered before a test's JSON
 * names them, which the fixture's constructor takes care of.
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/core/type_builder.h"
#include "tests/support/world_test.h"
#include "world/diagnostics/fps_display.h"
#include "world/diagnostics/logger.h"
#include "world/quality/quality_data.h"
#include "world/registration.h"

namespace {

using engine::Text;
using testing::ElementsAre;
using testing::EndsWith;

struct Sample final : engine::Asset {
    // `hidden` is declared as state and not as a field, so the editor must leave it out. It also
    // makes no row for `flag`, which is a bool.
    static void Describe(engine::TypeBuilder<Sample>& type) {
        type.Field("count", &Sample::count)
            .Field("flag", &Sample::flag)
            .Field("tier", &Sample::tier)
            .Field("note", &Sample::note)
            .Field("child", &Sample::child)
            .State("hidden", &Sample::hidden);
    }

    int count = 10;
    bool flag = false;
    Data::Quality::QualityIndex tier = Data::Quality::QualityIndex::High;
    std::string note;
    engine::Ref<Sample> child;
    float hidden = 0;
};

class DeveloperAidsTest : public test::WorldTest {
protected:
    DeveloperAidsTest() {
        RegisterWorldTypes();
        engine::RegisterTypes<Sample>();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // The texts come in the order in which FindAll finds them, and the tests compare that
        // order too.
        for (const auto& text : engine::FindAll<Text>()) texts.push_back(text->GetText());
        return texts;
    }
};

TEST_F(DeveloperAidsTest, TheFieldEditorWritesThroughItsRowsAndStopsAtACycle) {
    // Car and Part are each other's child, which makes the cycle.
    WriteData("kit.json", R"({"name": {"type": "EmptyVariable"}, "control": {"type": "EmptyVariable"},
        "Car": {"type": "Sample", "child": "kit#Part"}, "Part": {"type": "Sample", "child": "kit#Car"}})");
    // One template serves all three kinds of row, so it carries a slider, an input field and a
    // dropdown together, and both ids point at the row itself.
    WriteData("row.json", R"({"name": "Row", "rect": {}, "components": [
        {"type": "Text"}, {"type": "Slider"}, {"type": "InputField"}, {"type": "Dropdown"},
        {"type": "ComponentReference", "references": [["kit#name", "."], ["kit#control", "."]]}]})");
    LoadObjects(R"([{"name": "Panel", "rect": {}, "components": [{"type": "RuntimeParameterVisualizer",
        "numericFieldTemplate": "row", "enumFieldTemplate": "row", "stringFieldTemplate": "row", "contentPanel": ".",
        "sliderPercentageRange": 50, "targetObject": "kit#Car",
        "componentID": ["kit#name", "kit#control", "kit#control", "kit#control"]}]}])");
    // The child's fields are listed once. The child's own child leads back to Car, so it gets its
    // name and nothing below it.
    EXPECT_THAT(Texts(), ElementsAre("Car.count", "Car.tier", "Car.note", "Car.child", "Car.child.count",
                                     "Car.child.tier", "Car.child.note", "Car.child.child"));
    EXPECT_NO_THROW(Find("Panel/Car.child_Header"));

    const auto part = engine::Assets().Load<Sample>("kit#Part");
    // The rows follow the field order without `flag`: 0 is the count, 1 the tier and 2 the note.
    const auto& rows = Find("Panel/childContainer").Children();
    const auto slider = rows[0]->GetComponent<engine::Slider>();
    const auto number = rows[0]->GetComponent<engine::InputField>();
    slider->SetValue(1.25f);
    // The slider holds a factor and not a value: 10 * 1.25 = 12.5, which an int keeps as 12. The
    // input field has to follow.
    EXPECT_EQ(std::pair(part->count, number->GetText()), std::pair(12, std::string("12")));
    number->onEndEdit.Invoke("many");
    // Text that is not a number leaves the count as it was.
    EXPECT_EQ(part->count, 12);
    number->onEndEdit.Invoke("100");
    slider->SetValue(0.5f);
    // A typed number becomes the new base of the slider, so 0.5 now gives 50 and not 5.
    EXPECT_EQ(part->count, 50);

    // High is the fourth tier, so its index is 3, and index 0 below is VeryLow.
    EXPECT_EQ(rows[1]->GetComponent<engine::Dropdown>()->Value(), 3);
    rows[1]->GetComponent<engine::Dropdown>()->SetValue(0);
    rows[2]->GetComponent<engine::InputField>()->onEndEdit.Invoke("Note");
    EXPECT_EQ(part->tier, Data::Quality::QualityIndex::VeryLow);
    EXPECT_EQ(part->note, "Note");
}

TEST_F(DeveloperAidsTest, TheFrameRateIsRealTimeAndSurvivesAStandstill) {
    LoadObjects(R"([{"name": "Fps", "components": [{"type": "FPSDisplay", "nbDecimal": -1}]}])");
    // At scale 0 the game's time stands still, and at 2 it runs twice as fast. The rate must read
    // 60 in all three cases.
    for (const float scale : {1.0f, 0.0f, 2.0f}) {
        engine::Time().SetScale(scale);
        RunSeconds(1);
        EXPECT_NEAR(First<FPSDisplay>().GetFps(), 60, 0.01);
    }
    // A negative number of decimals has to show the same as none.
    EXPECT_THAT(Texts(), ElementsAre("60"));
}

TEST_F(DeveloperAidsTest, TheLogPanelShowsTheEnginesLogAndStartsAfreshAtItsLimit) {
    WriteData("log.json", R"({"name": "Log", "rect": {}, "components": [{"type": "ScrollView", "content": "./Text"}],
        "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text", "richText": true}]}]})");
    LoadObjects(R"([{"name": "Canvas", "tag": "UI", "rect": {}, "components": [{"type": "Canvas"},
        {"type": "Logger", "UITag": "UI", "logTemplate": "log", "charLimit": 50}, {"type": "BuildErrorDetection"}]}])");
    engine::LogWarning("Careful");
    // The first message takes 37 characters, which is under the limit of 50, so the second is
    // still added and brings the text to 76.
    EXPECT_THAT(Texts(), ElementsAre("<color=black>[0] Enabled app logs<br><color=white>[0] Warning : Careful <br>"));
    RunSeconds(2);
    Logger::instance->Log("Again", "red");
    // The text is now past the limit, so the next message replaces it with the notice and itself.
    // The number in brackets is the time in seconds, 2 after the wait.
    EXPECT_THAT(Texts(), ElementsAre("Char limit exceeded, resetting text...<color=red>[2] Again<br>"));
    RunFrames();
}

TEST_F(DeveloperAidsTest, TheEventBenchmarkNeedsItsChannel) {
    WriteData("channel.json", R"({"type": "EChannel"})");
    LoadObjects(R"([{"name": "B", "components": [{"type": "EventBenchmark"},
        {"type": "EventBenchmark", "eventChannel": "channel", "iterations": 10}]}])");
    // The first benchmark has no channel and logs this one error. The three lines below all come
    // from the second.
    EXPECT_THAT(TakeErrors(), ElementsAre("Please assign an EventChannel in the inspector!"));
    EXPECT_THAT(TakeInfos(), ElementsAre("Starting benchmark...", EndsWith("ms"), EndsWith("ms")));
}

}
