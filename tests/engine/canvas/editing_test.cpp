/*
 * Uses the editing controls with taps and keys, first singly and then through the object
 * inspector, which builds its rows from a type's description. The inspector's fixture describes an
 * asset with one field of each kind and inspects it before each test. The tests address controls
 * by row and column, write through them, and compare the asset with what the rows show. Rows are
 * built anew when a list grows, so they are looked up again each time.
 */
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/inspector/object_inspector.h"
#include "engine/core/curve.h"
#include "engine/core/type_builder.h"
#include "tests/engine/canvas/canvas_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Editing = test::CanvasTest;

TEST_F(Editing, InputFieldReplacesAppendsAndCancels) {
    LoadUi(R"([{"template": "templates/ui/input_field", "edit": {":InputField": {"text": "old"}}}])");
    std::vector<std::string> results;
    Get<InputField>("InputField").onEndEdit.AddListener([&](const std::string& text) { results.push_back(text); });
    // No field is being edited yet, so this text must go nowhere.
    Type("unheard");

    Tap("InputField");
    EXPECT_TRUE(Devices().IsTyping());
    // The first tap selects the old text, so typing replaces it. Backspace then takes one whole
    // letter, not one byte of its UTF-8 form.
    Type("سلام");
    PressKey("backspace");
    PressKey("enter");

    Tap("InputField");
    // A second tap drops the selection, so the next text is added at the end.
    Tap("InputField");
    Type("!");
    Tap(Vector2(5, 5));

    Tap("InputField");
    Type("lost");
    // Escape brings the earlier text back but still ends the edit, so the listener hears the
    // unchanged text.
    PressKey("escape");

    Tap("InputField");
    // Hiding the canvas in the middle of an edit ends it and reports it as well.
    Find("Ui").SetActive(false);
    EXPECT_THAT(results, ElementsAre("سلا", "سلا!", "سلا!", "سلا!"));
    EXPECT_FALSE(Devices().IsTyping());
}

TEST_F(Editing, DropdownOpensOnScreenAndClosesAtAnyPress) {
    LoadUi(
        R"([{"template": "templates/ui/dropdown", "rect": {"anchoredPosition": [0, -300]}, "edit": {":Dropdown": {"options": ["a", "b", "c"]}}}])");
    std::vector<int> chosen;
    Get<Dropdown>("Dropdown").onValueChanged.AddListener([&](int index) { chosen.push_back(index); });
    Tap("Dropdown");
    // The control sits near the bottom edge with its centre at y = 60, so the list opens upwards,
    // from 92 to 300.
    EXPECT_THAT(BoundsOf("DropdownList/List"), test::IsRect(500, 92, 280, 208));
    Tap(Vector2(640, 130));
    EXPECT_EQ(Get<Text>("Dropdown/Caption").GetText(), "c");

    Tap("Dropdown");
    // A press outside the list closes it without a choice, so the listener has heard only the one
    // index.
    Tap(Vector2(5, 5));
    EXPECT_FALSE(Find("Ui").FindChild("DropdownList"));
    EXPECT_THAT(chosen, ElementsAre(2));
}

// The values differ from their positions, so an index from the list stored as it is would be
// wrong.
enum class Drive { Front = 1, Rear = 4 };

void Describe(EnumBuilder<Drive>& type) {
    type.Value("Front", Drive::Front).Value("Rear", Drive::Rear);
}

struct Tuning final : Asset {
    static void Describe(TypeBuilder<Tuning>& type) {
        // The rows follow this order. wear is state and gets no row.
        type.Heading("Engine")
            .Field("maxTorque", &Tuning::maxTorque)
            .Range(0, 900)
            .Field("curve", &Tuning::curve)
            .Field("gears", &Tuning::gears)
            .Heading("Body")
            .Field("hasABS", &Tuning::hasABS)
            .Field("drive", &Tuning::drive)
            .Field("center", &Tuning::center)
            .Field("cutoffRPMOffset", &Tuning::cutoffRPMOffset)
            .State("wear", &Tuning::wear);
    }

    float maxTorque = 400;
    Curve curve = Curve::Linear(0, 0, 1, 1);
    std::vector<int> gears{3};
    bool hasABS = false;
    Drive drive = Drive::Front;
    Vector3 center;
    float cutoffRPMOffset = 1000;
    float wear = 0;
};

class Inspector : public test::CanvasTest {
protected:
    Inspector() {
        RegisterTypes<Tuning>();
        LoadUi(R"([{"template": "templates/ui/inspector"}])");
        First<ObjectInspector>().Inspect(*tuning);
        RunFrames();
    }

    static const SceneObject::List& Rows() { return First<ScrollView>().Content()->Owner().Children(); }
    static SceneObject& ControlAt(std::size_t row, std::size_t column) {
        // Child 0 of a row is its label, so column 0 is child 1.
        return *Rows().at(row)->Children().at(column + 1);
    }
    static std::string TextAt(std::size_t row) { return ControlAt(row, 0).GetComponent<InputField>()->GetText(); }

    void TapControl(std::size_t row, std::size_t column = 0) {
        // A control must be in view to be tapped: 1 scrolls to the top for the first six rows, 0
        // to the bottom for the others.
        First<ScrollView>().SetVerticalPosition(row < 6 ? 1 : 0);
        Tap(RectTransform::Find(ControlAt(row, column))->ScreenBounds().Center());
    }

    void Enter(std::size_t row, std::size_t column, std::string_view text) {
        TapControl(row, column);
        Type(text);
        PressKey("enter");
    }

    // Initialised before the constructor body, which passes it to the inspector.
    std::unique_ptr<Tuning> tuning = std::make_unique<Tuning>();
};

TEST_F(Inspector, ListsAndEditsEveryKindOfField) {
    std::vector<std::string> labels;
    for (const auto& row : Rows()) labels.push_back(row->GetComponentInChildren<Text>()->GetText());
    EXPECT_THAT(labels, ElementsAre("Engine", "Max Torque", testing::StartsWith("Curve (Time, Value"), "[0]", "[1]",
                                    "Gears", "[0]", "Body", "Has ABS", "Drive", "Center", "Cutoff RPM Offset"));

    // Persian digits are read as numbers, here 520.
    Enter(1, 0, "۵۲۰");
    // Row 4 is the curve's second key, with the time in column 0 and the value in column 1.
    Enter(4, 1, "0.25");
    // Gears are whole numbers, so 4.6 is stored as 5.
    Enter(6, 0, "4.6");
    TapControl(8);
    Enter(10, 2, "-1.5");
    TapControl(9);
    // The list has two options, and 32 below its middle lies the lower one, Rear.
    Tap(Vector2(BoundsOf("DropdownList/List").Center() - Vector2(0, 32)));
    EXPECT_EQ(tuning->maxTorque, 520);
    EXPECT_EQ(tuning->curve.keys.at(1).value, 0.25f);
    EXPECT_TRUE(tuning->hasABS);
    EXPECT_EQ(tuning->center, Vector3(0, 0, -1.5f));
    EXPECT_EQ(tuning->drive, Drive::Rear);

    // Column 1 of the list's own row adds an element, which copies the last one.
    TapControl(5, 1);
    EXPECT_THAT(tuning->gears, ElementsAre(5, 5));
    EXPECT_EQ(Rows().size(), labels.size() + 1);
}

TEST_F(Inspector, KeepsTheFieldSoundAndShowsWhatItHolds) {
    // No number, not finite, too large for a float, or blank: each is refused, and the row goes
    // back to the stored value.
    for (const char* text : {"fast", "nan", "inf", "1e99", " "}) {
        Enter(1, 0, text);
        EXPECT_EQ(tuning->maxTorque, 400) << text;
        EXPECT_EQ(TextAt(1), "400");
    }
    // A number outside the described range is not refused but brought to the nearest end, 900.
    Enter(1, 0, "5000");
    EXPECT_EQ(TextAt(1), "900");

    tuning->maxTorque = 12.5f;
    // The rows still show the old keys, so the next entry aims at a key that is gone. It must
    // write nothing, and the other rows must pick up the new torque.
    tuning->curve.keys.clear();
    Enter(4, 0, "1");
    EXPECT_EQ(TextAt(1), "12.5");
    EXPECT_TRUE(tuning->curve.keys.empty());

    // The asset dies while it is inspected. Its rows can still be tapped, and an entry there must
    // not reach the destroyed object.
    tuning.reset();
    Enter(1, 0, "1");
}

}
}
