/*
 * Checks how a single view runs its show and hide transitions, and how the manager coordinates
 * several views and the elements inside them. Two logs carry the evidence: one takes the events
 * that views raise themselves, the other what the manager announces. Tests act, let time pass
 * where a transition is animated, then take a log, which also empties it, so an expectation covers
 * just the steps since the last take. Listeners are attached to loaded objects, so a new scene
 * needs them attached again, which the Open methods do after loading.
 */
#include "engine/canvas/controls/button.h"
#include "tests/ui/ui_test.h"
#include "ui/choices/option_selector_ui_element.h"
#include "ui/elements/interactive_tile_ui_element.h"
#include "ui/views/dynamic_ui_view.h"
#include "ui/views/ui_manager.h"

namespace Tolmark::Tools {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Views : public test::UiTest {
protected:
    /// Records the view's own events as "A shown", "A hidden".
    void Follow(const std::string& path) {
        auto& view = Get<DynamicUIView>(path);
        // The path is captured by value because the listener outlives this call and its parameter.
        view.OnShow().AddListener([this, path] { events.push_back(path + " shown"); });
        view.OnHide().AddListener([this, path] { events.push_back(path + " hidden"); });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

class AnimatedView : public Views {
protected:
    // The page starts inactive, so the first Show has a real change to make. The button path is
    // relative to the page and finds the child that is added under the name Close.
    void Open(bool hideOnInteract = true) {
        LoadUi(fmt::format(R"([{{"template": "templates/ui/page", "active": false, "edit": {{":DynamicUIView": {{
            "interactButton": "./Close", "hideOnInteract": {}}}}},
            "children": [{{"template": "templates/ui/button", "name": "Close"}}]}}])",
                           hideOnInteract));
        Follow("Page");
    }

    static DynamicUIView& View() { return Get<DynamicUIView>("Page"); }
};

TEST_F(AnimatedView, ALaterTransitionTakesOverAndOnlyItCompletes) {
    Open();
    View().Show();
    RunSeconds(0.1);
    // Hide arrives while Show is still running. The interrupted Show must not report completion
    // later, so one event is expected after a full second.
    View().Hide();
    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Page hidden"));
    EXPECT_TRUE(View().IsHidden());
    EXPECT_FALSE(Find("Ui/Page").IsActive());

    View().Show();
    RunSeconds(1);
    // The second Hide comes while the first is running, and Show then overtakes both. The log
    // holds one shown event from the finished Show above and one from here, with no hidden event
    // between them.
    View().Hide();
    View().Hide();
    RunSeconds(0.1);
    View().Show();
    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Page shown", "Page shown"));
    EXPECT_FALSE(View().IsHidden());
    EXPECT_TRUE(Find("Ui/Page").IsActive());

    // Left to finish, two calls to Hide still make one transition and one event.
    View().Hide();
    View().Hide();
    RunSeconds(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Page hidden"));
}

TEST_F(AnimatedView, TheInteractButtonHidesItUnlessTurnedOff) {
    for (const bool hides : {true, false}) {
        Open(hides);
        // Without animation Show and Hide complete within the call, so the checks need no time to
        // pass.
        View().SetEnableAnimation(false);
        View().Show();
        // Drops the shown event, so that the count below covers the button alone.
        TakeEvents();
        Get<engine::Button>("Page/Close").onClick.Invoke();
        EXPECT_EQ(View().IsHidden(), hides);
        EXPECT_EQ(TakeEvents().size(), hides ? 1 : 0);
    }
    // The last pass of the loop leaves a shown page with hiding turned off, so the first of these
    // calls is a real change and the second a repeat.
    View().SetHideOnInteract(true);
    View().SetHideOnInteract(true);
    Get<engine::Button>("Page/Close").onClick.Invoke();
    EXPECT_THAT(TakeEvents(), ElementsAre("Page hidden"));  // Once, however often it was turned on.
}

class Manager : public Views {
protected:
    // Builds four inactive views and a manager that lists them by absolute path. Names that begin
    // with O become overlays, since the result of starts_with is written straight into the JSON.
    // Lost is an id that no view carries, for the lookup that has to fail. These views finish
    // showing and hiding within the call, so the tests on them never wait.
    void Open() {
        WriteData("ids.json", R"({"A": {"type": "UIViewId"}, "B": {"type": "UIViewId"}, "O1": {"type": "UIViewId"},
                                  "O2": {"type": "UIViewId"}, "Lost": {"type": "UIViewId"}})");
        std::string views;
        for (const std::string name : {"A", "B", "O1", "O2"}) {
            views += fmt::format(R"({}{{"name": "{}", "active": false, "rect": {{}}, "components": [
                {{"type": "DynamicUIView", "viewId": "ids#{}", "isOverlay": {}}}]}})",
                                 views.empty() ? "" : ",", name, name, name.starts_with('O'));
        }
        LoadObjects(fmt::format(R"([{{"name": "Manager", "components": [
                {{"type": "UIManager", "views": ["/Ui/A", "/Ui/B", "/Ui/O1", "/Ui/O2"]}}]}},
            {{"name": "Ui", "rect": {{}}, "components": [{{"type": "Canvas"}}], "children": [{}]}}])",
                                views));
        for (const std::string name : {"A", "B", "O1", "O2"}) Follow(name);
        Ui().OnViewShown().AddListener([this](const UIManager::View& view) { told.push_back("+" + view->Name()); });
        Ui().OnViewHidden().AddListener([this](const UIManager::View& view) { told.push_back("-" + view->Name()); });
    }

    static UIManager& Ui() { return First<UIManager>(); }
    static engine::Ref<UIViewId> Id(const std::string& name) { return engine::Assets().Load<UIViewId>("ids#" + name); }
    static std::string NameOf(const UIManager::View& view) { return view ? view->Name() : "none"; }

    std::vector<std::string> TakeTold() { return std::exchange(told, {}); }

    std::vector<std::string> told;
};

TEST_F(Manager, TheLastTwoFullScreenViewsTakeTurns) {
    Open();
    Ui().ShowView(Id("A"));
    Ui().ShowView(Id("B"));
    // Showing the active view again and hiding a view that is not active both change nothing, so
    // neither adds to the log.
    Ui().ShowView(Id("B"));
    Ui().HideView(Id("A"));  // Not the active one.
    EXPECT_THAT(TakeTold(), ElementsAre("+A", "-A", "+B"));

    // Hiding the active view brings the previous one back, and the two swap roles. Hiding A next
    // therefore returns to B, so one of the pair is always left on screen here.
    Ui().HideView(Id("B"));
    EXPECT_THAT(TakeTold(), ElementsAre("-B", "+A"));
    EXPECT_EQ(NameOf(Ui().ActiveFullScreenView()), "A");
    EXPECT_EQ(NameOf(Ui().PreviousFullScreenView()), "B");
    Ui().HideView(Id("A"));
    EXPECT_THAT(TakeTold(), ElementsAre("-A", "+B"));
    Ui().ShowPreviousFullScreenView();
    EXPECT_THAT(TakeTold(), ElementsAre("-B", "+A"));
    EXPECT_TRUE(Find("Ui/A").IsActive());
    EXPECT_FALSE(Find("Ui/B").IsActive());

    Ui().ShowView(Id("Lost"));
    // A null id is reported like an unknown one, with an empty name, hence the two spaces in the
    // message.
    Ui().ShowView(nullptr);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("UIManager: View with ID Lost not found.", "UIManager: View with ID  not found."));
}

TEST_F(Manager, ResetHidesTheActiveViewAndTheOverlaysLastFirst) {
    Open();
    Ui().ShowView(Id("O1"));
    Ui().ShowView(Id("O1"));
    Ui().ShowView(Id("A"));
    Ui().ShowView(Id("O2"));
    Ui().HideView(Id("B"));
    EXPECT_THAT(TakeTold(), ElementsAre("+O1", "+A", "+O2"));
    // Drops the events from the setup, so that the list below starts with the reset.
    TakeEvents();

    // The manager announces three hides: the active view, then the overlays from the newest to the
    // oldest. After that it hides all four registered views in list order without announcing it.
    // The views raise their own event even when already hidden, which makes 3 + 4 = 7 events.
    Ui().HideAllViewsAndReset();
    EXPECT_THAT(TakeTold(), ElementsAre("-A", "-O2", "-O1"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("A hidden", "O2 hidden", "O1 hidden", "A hidden", "B hidden", "O1 hidden", "O2 hidden"));
    EXPECT_FALSE(Ui().ActiveFullScreenView());
    EXPECT_FALSE(Ui().PreviousFullScreenView());
    EXPECT_THAT(Ui().ActiveOverlayViews(), IsEmpty());
}

TEST_F(Manager, RegistrationCountsOnceAndUnregisteringKeepsTheScreen) {
    Open();
    std::vector<std::string> registered;
    Ui().OnViewRegistered().AddListener([&](const UIManager::View& view) { registered.push_back("+" + view->Name()); });
    Ui().OnViewUnregistered().AddListener(
        [&](const UIManager::View& view) { registered.push_back("-" + view->Name()); });
    // A is already registered through the scene, so registering it again is silent. Of the two
    // removals only the first is announced, and A stays the active view although the manager no
    // longer lists it.
    const UIManager::View a(Get<DynamicUIView>("A"));
    Ui().ShowView(Id("A"));
    Ui().RegisterView(a);
    Ui().UnregisterView(a);
    Ui().UnregisterView(a);
    Ui().RegisterView(nullptr);
    Ui().UnregisterView(nullptr);
    EXPECT_THAT(registered, ElementsAre("-A"));
    EXPECT_EQ(NameOf(Ui().ActiveFullScreenView()), "A");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("UIManager: Cannot register null view.", "UIManager: Cannot unregister null view."));
    Ui().RegisterView(a);
    EXPECT_THAT(registered, ElementsAre("-A", "+A"));
}

TEST_F(Manager, ElementsAreCachedByIdAndSwitchedInDirection) {
    WriteData("elements.json", R"({"language": {"type": "UIElementId"}, "tile": {"type": "UIElementId"}})");
    // The tile named Hidden is inactive and shares its id with the visible tile. If it were
    // cached, the first refresh would already report a duplicate.
    LoadObjects(R"([{"name": "Manager", "components": [{"type": "UIManager", "views": ["/Ui/Page"]}]},
        {"name": "Ui", "rect": {}, "components": [{"type": "Canvas"}], "children": [
          {"template": "templates/ui/page", "children": [
            {"template": "templates/ui/selector_element", "edit": {":OptionSelectorUIElement": {"elementId": "elements#language"}}},
            {"template": "templates/ui/image_tile", "edit": {":InteractiveTileUIElement": {"elementId": "elements#tile"}}},
            {"template": "templates/ui/image_tile", "name": "Hidden", "active": false,
             "edit": {":InteractiveTileUIElement": {"elementId": "elements#tile"}}}]}]}])");
    const auto language = engine::Assets().Load<UIElementId>("elements#language");
    const auto tile = engine::Assets().Load<UIElementId>("elements#tile");
    EXPECT_FALSE(Ui().GetElement(language));  // Views listed in the scene are cached on request.
    Ui().RefreshElementCache();
    const auto selector = Ui().GetElement<OptionSelectorUIElement>(language);
    ASSERT_TRUE(selector);
    // An id that is found but belongs to another element type gives null, as a null id does.
    EXPECT_FALSE(Ui().GetElement<InteractiveTileUIElement>(language));
    EXPECT_FALSE(Ui().GetElement(nullptr));

    // Both visible elements are in the cache already, so each gives one warning. The two refreshes
    // together must not give more.
    Ui().RefreshElementCache(Get<DynamicUIView>("Page"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("UIManager: Duplicate element ID language found. Overwriting previous entry.",
                            "UIManager: Duplicate element ID tile found. Overwriting previous entry."));

    // The switch goes through the cached elements, so the inactive tile keeps its direction.
    Ui().ChangeElementsRTL(false);
    EXPECT_FALSE(selector->IsRTL());
    EXPECT_FALSE(Ui().GetElement<InteractiveTileUIElement>(tile)->IsRTL());
    EXPECT_TRUE(Get<InteractiveTileUIElement>("Page/Hidden").IsRTL());
}

}
}
