/*
 * Drives option selectors, tab bars, message boxes and sliders, by pressing their buttons and by
 * calling them directly. Each fixture's Open loads a new scene, and listeners turn the events into
 * strings in one shared list, so a test can check their order as well as their content. Tests
 * clear that list before the action they look at, since earlier steps write to it too. After an
 * option or tab is removed, a frame runs before the buttons are counted.
 */
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/pointer/pointer_trigger.h"
#include "tests/ui/ui_test.h"
#include "ui/choices/message_box_ui_element.h"
#include "ui/choices/option_selector_ui_element.h"
#include "ui/choices/slider_ui_element.h"
#include "ui/choices/tab_ui_element.h"

namespace Tolmark::Tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Choices : public test::UiTest {
protected:
    /// The object of each button below that path, in order.
    static std::vector<engine::Ref<engine::SceneObject>> ButtonsOf(const std::string& path) {
        // Takes each child as a button without checking, so an index here is simply the child's
        // place in its container.
        std::vector<engine::Ref<engine::SceneObject>> buttons;
        for (const auto& child : Find("Ui/" + path).Children()) buttons.emplace_back(*child);
        return buttons;
    }

    // Looks the button up anew at each call, so after a removal the index means the button's
    // present place. The click event is invoked directly, without a pointer, and an index out of
    // range throws.
    void Press(const std::string& path, int index) {
        ButtonsOf(path).at(index)->GetComponent<engine::Button>()->onClick.Invoke();
        RunFrames();
    }

    static std::string TextOf(const engine::SceneObject& button) {
        return button.GetComponentInChildren<engine::Text>()->GetText();
    }

    std::vector<std::string> events;
};

class Selector : public Choices {
protected:
    // The text in fields is pasted right behind the selected index inside the JSON object, so
    // unless it is empty it must begin with a comma.
    void Open(int selected, std::string_view fields = "") {
        WriteData("ids.json",
                  R"({"a": {"type": "Tolmark.Tools.EmptyVariable"}, "b": {"type": "Tolmark.Tools.EmptyVariable"}})");
        // A and C carry ids and B has none, which the tests of ids rely on. The four paddings all
        // differ, so a swap of the wrong sides would show.
        LoadUi(fmt::format(R"([{{"template": "templates/ui/selector_element", "rect": {{"sizeDelta": [528, 72]}},
            "edit": {{":OptionSelectorUIElement": {{"options": [["A", "ids#a"], ["B"], ["C", "ids#b"]],
                     "defaultSelectedIndex": {}{}}},
                     ":HorizontalLayout": {{"padding": {{"left": 4, "right": 30, "top": 2, "bottom": 3}}}}}}}}])",
                           selected, fields));
        // Added after the load, so the list holds what happens to a selector that is already open.
        Element().OnOptionChanged().AddListener([this](int index, const std::optional<OptionData>& data) {
            events.push_back(fmt::format("changed {} {}", index, data ? data->text : "none"));
        });
        Element().OnOptionSelected().AddListener([this](int index, const OptionData& data) {
            events.push_back(fmt::format("selected {} {}", index, data.text));
        });
    }

    using OptionData = OptionSelectorUIElement::OptionData;

    static OptionSelectorUIElement& Element() { return Get<OptionSelectorUIElement>("Selector"); }

    static engine::Color ColorOf(int index) {
        return ButtonsOf("Selector/Controls").at(index)->GetComponentInChildren<engine::Image>()->GetColor();
    }
};

TEST_F(Selector, RemovingAnOptionKeepsItsSelectionOrHandsItOn) {
    struct Case {
        int selected;
        int removed;
        int selectedAfter;
        std::vector<std::string> events;
    };
    // With C selected at 2, removing A moves C to 1, and as the option is the same, no event is
    // raised. Removing C itself hands the selection to B before it, with a change. Removing B
    // behind a selected A alters nothing. Removing A while it is selected has no option before it
    // to turn to, so the index becomes -1, although B and C remain.
    const Case cases[] = {
        {2, 0, 1, {}},
        {2, 2, 1, {"changed 1 B"}},
        {0, 1, 0, {}},
        {0, 0, -1, {"changed -1 none"}},
    };
    for (const Case& test : cases) {
        Open(test.selected);
        // Drops what the previous case left in the list, as all cases share it.
        events.clear();
        Element().RemoveOption(test.removed);
        RunFrames();
        EXPECT_EQ(Element().SelectedIndex(), test.selectedAfter) << test.removed;
        EXPECT_EQ(events, test.events) << test.removed;
        ASSERT_EQ(ButtonsOf("Selector/Controls").size(), 2);

        // The buttons after the removed one answer to their new index.
        events.clear();
        Press("Selector/Controls", 1);
        // Looks at the last event because a change may come before it: with A still selected,
        // pressing C raises "changed 1 C" and then "selected 1 C".
        EXPECT_EQ(events.back(), fmt::format("selected 1 {}", Element().Options()[1].text));
    }
}

TEST_F(Selector, PressesAlwaysRaiseSelectionAndOnlyChangesRaiseChange) {
    Open(0);
    EXPECT_EQ(ColorOf(0), engine::Color(0x13 / 255.0f, 0x8a / 255.0f, 0x88 / 255.0f, 1));
    events.clear();
    Press("Selector/Controls", 0);
    Press("Selector/Controls", 2);
    // Pressing A, which is already selected, raises only the selection. Pressing C raises the
    // change first and the selection after it.
    EXPECT_THAT(events, ElementsAre("selected 0 A", "changed 2 C", "selected 2 C"));
    EXPECT_EQ(ColorOf(0), ColorOf(1));
    EXPECT_NE(ColorOf(0), ColorOf(2));
    // Each of the two presses logs a pair of warnings, of which only the second text is fixed
    // here.
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::_, "UISoundManager instance is null", testing::_,
                                            "UISoundManager instance is null"));

    events.clear();
    // Of these only -1 has an effect: -2 and 3 are out of range, and 2 is selected already.
    // Setting the index in code raises the change but no selection event.
    for (const int index : {-2, 3, 2, -1}) Element().SetSelectedIndex(index);
    EXPECT_THAT(events, ElementsAre("changed -1 none"));
    EXPECT_FALSE(Element().SelectedOption());
}

TEST_F(Selector, IdsAndNewListsSelectWithoutSurprises) {
    Open(1);
    // Two options have an id, and ids#b belongs to C at index 2.
    EXPECT_TRUE(Element().SelectOptionById(engine::Assets().Load<EmptyVariable>("ids#b")));
    EXPECT_EQ(Element().SelectedIndex(), 2);
    EXPECT_TRUE(Element().SelectOptionById(nullptr));  // The first option without an id.
    EXPECT_EQ(Element().SelectedIndex(), 1);

    events.clear();
    // B was selected at index 1, and the new list again has a B without an id at index 1. The
    // selection is dropped all the same, and no event tells of it.
    Element().SetOptions({{.text = "X", .id = engine::Assets().Load<EmptyVariable>("ids#a")}, {.text = "B"}});
    RunFrames();
    EXPECT_EQ(Element().SelectedIndex(), -1);
    EXPECT_THAT(events, IsEmpty());
    // The new list has no option with this id, so the call reports false.
    EXPECT_FALSE(Element().SelectOptionById(engine::Assets().Load<EmptyVariable>("ids#b")));
    const auto buttons = ButtonsOf("Selector/Controls");
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(TextOf(*buttons[0]), "X");
}

TEST_F(Selector, LeftToRightMirrorsTheRowOnce) {
    Open(0);
    auto& row = Get<engine::HorizontalLayout>("Selector");
    auto& title = Get<engine::Text>("Selector/Title");
    // Noted before the first change of direction, since the calls below move the title.
    const std::size_t authoredPlace = title.Owner().SiblingIndex();
    // The second round would catch a call that swaps whatever it finds: left 4 and right 30 become
    // 30 and 4, and a repeated swap would turn them back.
    for (int time = 0; time < 2; ++time) {
        Element().SetIsRTL(false);
        EXPECT_EQ(row.GetPadding(), (engine::Padding{30, 4, 2, 3}));
        EXPECT_EQ(title.Owner().SiblingIndex(), 0);
        EXPECT_EQ(title.Alignment(), engine::TextAlignment::Left);
    }
    Element().SetIsRTL(true);
    EXPECT_EQ(row.GetPadding(), (engine::Padding{4, 30, 2, 3}));
    // The title goes back to its authored place, but no further than index 1.
    EXPECT_EQ(title.Owner().SiblingIndex(), std::min<std::size_t>(authoredPlace, 1));
    EXPECT_EQ(title.Alignment(), engine::TextAlignment::Right);
}

TEST_F(Selector, AButtonlessTemplateIsNamedInTheError) {
    // This template has an image but no Button, so there is nothing to press on the objects made
    // from it.
    WriteData("bare.json", R"({"name": "Bare", "rect": {}, "components": [{"type": "Image"}]})");
    LoadUi(R"([{"template": "templates/ui/selector_element",
                "edit": {":OptionSelectorUIElement": {"optionButtonPrefab": "bare", "options": [["A"], ["B"]]}}}])");
    // Taking the errors also empties the list, without which the fixture's destructor would fail
    // the test.
    EXPECT_THAT(TakeErrors(), ElementsAre("Option button prefab missing Button component at index 0",
                                          "Option button prefab missing Button component at index 1"));
    // The faulty template costs each option its Button component, not its object in the row.
    EXPECT_EQ(ButtonsOf("Selector/Controls").size(), 2);
}

class Tabs : public Choices {
protected:
    void Open(int selected) {
        // The contents start in different places: A and C already lie under Pages, while B stands
        // beside the tabs, so that its move can be checked.
        LoadUi(fmt::format(R"([{{"template": "templates/ui/tabs_element", "edit": {{
            ":TabUIElement": {{"selectedTabIndex": {}, "enableTabSound": false, "tabs": [
                {{"title": "A", "content": "./Pages/A"}}, {{"title": "B", "content": "../B"}},
                {{"title": "C", "content": "./Pages/C"}}]}},
            "Pages": {{"children": [{{"name": "A", "rect": {{}}}}, {{"name": "C", "rect": {{}}}}]}}}}}},
            {{"name": "B", "rect": {{}}}}])",
                           selected));
        events.clear();
        contents.clear();
        // Keeps hold of all three contents from the start, because a removed tab can't be asked
        // for its content any more and the ones behind it change their index.
        for (int index = 0; index < 3; ++index) contents.push_back(Element().GetTab(index)->content);
        Element().OnTabSelected().AddListener([this](int index, const TabUIElement::TabData& tab) {
            events.push_back(fmt::format("selected {} {}", index, tab.title));
        });
        Element().OnTabDeselected().AddListener([this](int index, const TabUIElement::TabData& tab) {
            events.push_back(fmt::format("deselected {} {}", index, tab.title));
        });
    }

    static TabUIElement& Element() { return Get<TabUIElement>("Tabs"); }

    /// The names of the contents that are active.
    std::vector<std::string> Shown() const {
        // The names come in the order the tabs had when opened, whatever was removed since.
        std::vector<std::string> shown;
        for (const auto& content : contents) {
            if (content->IsActiveInHierarchy()) shown.push_back(content->Name());
        }
        return shown;
    }

    std::vector<engine::Ref<engine::SceneObject>> contents;
};

TEST_F(Tabs, CreationSelectsQuietlyAndMovesTheContentIn) {
    Open(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Shown(), ElementsAre("B"));
    // B was authored outside the tabs, so finding it at this path proves the move.
    EXPECT_EQ(Find("Ui/Tabs/Pages/B").Name(), "B");

    Press("Tabs/Bar", 2);
    EXPECT_THAT(events, ElementsAre("deselected 1 B", "selected 2 C"));
    events.clear();
    // An index past the last tab, here 3 of 0 to 2, clears the selection: the old tab is
    // deselected, its content hidden, and no selection follows.
    Element().SelectTab(3);
    EXPECT_THAT(events, ElementsAre("deselected 2 C"));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(Tabs, RemovingATabHandsTheSelectionBack) {
    struct Case {
        int selected;
        int removed;
        std::vector<std::string> events;
        std::vector<std::string> shown;
    };
    // Removing the selected C selects B before it, and no event reports C as deselected. Removing
    // the selected A leaves nothing selected or shown, without an event. Removing A while C is
    // selected keeps C shown and quiet, though its index falls from 2 to 1.
    const Case cases[] = {
        {2, 2, {"selected 1 B"}, {"B"}},
        {0, 0, {}, {}},
        {2, 0, {}, {"C"}},
    };
    for (const Case& test : cases) {
        Open(test.selected);
        Element().RemoveTab(test.removed);
        RunFrames();
        EXPECT_EQ(events, test.events) << test.selected << " " << test.removed;
        EXPECT_EQ(Shown(), test.shown) << test.selected << " " << test.removed;
        EXPECT_EQ(ButtonsOf("Tabs/Bar").size(), 2);

        // The last button now stands for the tab at index 1.
        events.clear();
        Press("Tabs/Bar", 1);
        const std::string last = Element().GetTab(1)->title;
        // If the last tab is already shown, the press needn't raise anything, and back() on an
        // empty list would be undefined. So the event is checked only in the second case, where
        // nothing was shown and C is selected at index 1.
        if (test.shown != std::vector{last}) {
            EXPECT_EQ(events.back(), "selected 1 " + last);
        }
        EXPECT_EQ(Shown(), std::vector{last});
    }
}

class MessageBox : public Choices {
protected:
    // First and Second share one id on purpose, to show which of them a lookup and a removal pick.
    void Open() {
        WriteData("ids.json", R"({"yes": {"type": "Tolmark.Tools.EmptyVariable"}})");
        LoadUi(R"([{"template": "templates/ui/message_box_element", "edit": {":MessageBoxUIElement": {
            "messageText": "?", "enableSound": false,
            "options": [{"title": "First", "id": "ids#yes"}, {"title": "No"}, {"title": "Second", "id": "ids#yes"}]}}}])");
    }

    static MessageBoxUIElement& Element() { return Get<MessageBoxUIElement>("MessageBox"); }
};

TEST_F(MessageBox, IdsFindTheFirstAndRemoveTheLast) {
    Open();
    const auto yes = engine::Assets().Load<EmptyVariable>("ids#yes");
    EXPECT_EQ(Element().GetOptionById(yes)->title, "First");
    // The lookup above returned First, yet removing by the same id takes Second, the last match.
    Element().RemoveOption(yes);
    RunFrames();
    EXPECT_THAT(Element().GetOptions(),
                testing::ElementsAre(testing::Field(&MessageBoxUIElement::OptionData::title, "First"),
                                     testing::Field(&MessageBoxUIElement::OptionData::title, "No")));
    ASSERT_EQ(ButtonsOf("MessageBox/Answers").size(), 2);
    EXPECT_EQ(TextOf(*ButtonsOf("MessageBox/Answers")[1]), "No");

    // A press raises the answer's own event before the box's.
    Element().GetOptionByIndex(1)->onSelect.AddListener(
        [this](const MessageBoxUIElement::OptionData& data) { events.push_back("own " + data.title); });
    Element().OnOptionSelected().AddListener(
        [this](const MessageBoxUIElement::OptionData& data) { events.push_back("box " + data.title); });
    Press("MessageBox/Answers", 1);
    EXPECT_THAT(events, ElementsAre("own No", "box No"));
    EXPECT_EQ(Get<engine::Text>("MessageBox/Message").GetText(), "?");
}

TEST_F(MessageBox, WithoutATemplateTheAnswersStayWithoutButtons) {
    LoadUi(
        R"([{"name": "Box", "rect": {}, "components": [{"type": "MessageBoxUIElement", "options": [{"title": "A"}]}]}])");
    // The box is built without a template, so it has nowhere to put buttons. It warns and still
    // keeps its option.
    EXPECT_THAT(TakeWarnings(), ElementsAre("MessageBoxUIElement: Option prefab or container not set."));
    EXPECT_EQ(Get<MessageBoxUIElement>("Box").OptionCount(), 1);
}

class Slider : public Choices {
protected:
    // As in the selector, fields must begin with a comma, for it directly follows the value false.
    void Open(std::string_view fields = "") {
        LoadUi(fmt::format(R"([{{"template": "templates/ui/slider_element", "rect": {{"sizeDelta": [528, 72]}},
            "edit": {{":SliderUIElement": {{"enableSounds": false{}}}}}}}])",
                           fields));
        Element().OnValueChanged().AddListener([this](float value) { events.push_back(fmt::format("{}", value)); });
    }

    static SliderUIElement& Element() { return Get<SliderUIElement>("SliderRow"); }
    static std::string Shown() { return Get<engine::Text>("SliderRow/Controls/Value").GetText(); }
    static float Control() { return Get<engine::Slider>("SliderRow/Controls/Slider").Value(); }
};

TEST_F(Slider, ValuesKeepToTheBoundsAndTheTolerance) {
    Open();
    EXPECT_EQ(Shown(), "50.0");
    // From 50, the 150 is cut to 100 and the -5 to 0. The last value is cut to 0 as well, which is
    // no change, so it raises no third event.
    for (const float value : {150.0f, -5.0f, -5.0008f}) Element().SetCurrentValue(value);
    EXPECT_THAT(events, ElementsAre("100", "0"));

    Element().SetCurrentValue(50);
    // Raising the minimum above the current 50 takes the value up with it.
    Element().SetMinValue(60);
    EXPECT_EQ(Element().CurrentValue(), 60);
    Element().SetMinValue(0);
    Element().SetCurrentValue(50);
    events.clear();
    // Lowering the maximum below 50 pulls the value and the control down to 40, and this must
    // raise one event, not one for each of them.
    Element().SetMaxValue(40);
    EXPECT_EQ(Element().CurrentValue(), 40);
    EXPECT_EQ(Control(), 40);
    EXPECT_THAT(events, ElementsAre("40"));
    // Too close to the present minimum of 0 to count as a change, so the minimum stays exactly 0.
    Element().SetMinValue(0.0005f);
    EXPECT_EQ(Element().MinValue(), 0);
    // Minimum and maximum are now both 40. The range is zero, and the normalized value must be 0,
    // not the result of a division by zero.
    Element().SetMinValue(40);
    EXPECT_EQ(Element().NormalizedValue(), 0);
}

TEST_F(Slider, WholeNumbersRoundHalvesToEven) {
    Open(R"(, "useWholeNumbers": true)");
    // 7.5 gives 8 under ordinary rounding too. It is 6.5 and 2.5, going down to 6 and 2, that show
    // halves go to the even neighbour.
    for (const auto& [value, stored] : {std::pair{7.5f, 8.0f}, {6.5f, 6.0f}, {2.5f, 2.0f}}) {
        Element().SetCurrentValue(value);
        EXPECT_EQ(Element().CurrentValue(), stored) << value;
    }
    EXPECT_EQ(Shown(), "2.0");
    // D3 pads a whole number with zeros to three digits, so 2 becomes 002.
    Element().SetValueFormat("{0:D3} m");
    EXPECT_EQ(Shown(), "002 m");
    // The closing brace is missing, so the text falls back to the bare number.
    Element().SetValueFormat("{0:D3");
    EXPECT_EQ(Shown(), "2");
    Element().SetValueFormat(std::nullopt);
    EXPECT_EQ(Element().ValueFormat(), "{0:F1}");
}

TEST_F(Slider, SilentValuesMoveTheControlButRaiseNothing) {
    Open();
    Element().SetValueSilently(80);
    EXPECT_EQ(Control(), 80);
    EXPECT_EQ(Shown(), "80.0");
    EXPECT_THAT(events, IsEmpty());

    // Moving the control itself does raise the event, unlike the silent call before.
    Get<engine::Slider>("SliderRow/Controls/Slider").SetValue(81);
    EXPECT_THAT(events, ElementsAre("81"));
    // 1.5 lies beyond the full range of 0 to 1 and ends at the maximum.
    Element().SetNormalizedValue(1.5f);
    EXPECT_EQ(Element().CurrentValue(), 100);
}

TEST_F(Slider, DestructionClearsTheControlsTrigger) {
    Open();
    auto& trigger = Get<engine::PointerTrigger>("SliderRow/Controls/Slider");
    trigger.entries.push_back({engine::PointerEventType::PointerDown});
    // Two entries here mean that the slider had put in one of its own. Its destruction empties the
    // whole list, including the entry added by the test.
    ASSERT_EQ(trigger.entries.size(), 2);
    engine::Destroy(Element());
    RunFrames();
    EXPECT_THAT(trigger.entries, IsEmpty());
}

}
}
