/*
 * Checks buttons, draggable elements and tiles in small scenes written as JSON. Drags are fed
 * straight to the handlers, and events are noted as text together with the state at that moment.
 * Several checks repeat a call or start from a place other than zero, so that a result which
 * builds up, or forgets the authored layout, would show.
 */
#include "tests/ui/ui_test.h"
#include "ui/elements/button_ui_element.h"
#include "ui/elements/draggables.h"
#include "ui/elements/interactive_tile_ui_element.h"

namespace Tolmark::Tools {
namespace {

using testing::ElementsAre;

using Elements = test::UiTest;

TEST_F(Elements, AGroupIsFoundBelowOrAddedAtFirstUse) {
    LoadUi(R"([{"template": "templates/ui/button_element", "name": "Bare"},
               {"template": "templates/ui/button_element", "name": "Grouped",
                "children": [{"name": "Inner", "rect": {}, "components": [{"type": "CanvasGroup"}]}]}])");
    auto& bare = Get<ButtonUIElement>("Bare");
    // Loading alone adds no group. The question on the next line does, as it is the first thing
    // that needs one.
    ASSERT_FALSE(bare.Owner().GetComponent<engine::CanvasGroup>());
    EXPECT_TRUE(bare.IsInteractable());
    EXPECT_TRUE(bare.Owner().GetComponent<engine::CanvasGroup>());

    auto& grouped = Get<ButtonUIElement>("Grouped");
    grouped.SetBlocksRaycasts(false);
    // The group on the child Inner is used, so none is added to the button itself.
    EXPECT_FALSE(grouped.Owner().GetComponent<engine::CanvasGroup>());
    EXPECT_FALSE(Get<engine::CanvasGroup>("Grouped/Inner").blocksRaycasts);
}

class Dragging : public test::UiTest {
protected:
    // Begins at the first point, drags to each later one and ends at the last, so points must hold
    // at least one. With a single point there is no drag between the begin and the end.
    void Drag(DraggableUIElement& element, std::vector<engine::Vector2> points) {
        element.OnBeginDrag({.position = points.front()});
        for (std::size_t index = 1; index < points.size(); ++index) element.OnDrag({.position = points[index]});
        element.OnEndDrag({.position = points.back()});
    }

    static engine::Vector3 PlaceOf(const std::string& path) { return Get<engine::RectTransform>(path).LocalPosition(); }

    std::vector<std::string> events;
};

TEST_F(Dragging, TheGrabOffsetHoldsAndTheElementComesForwardAtItsFirstMove) {
    LoadUi(R"([{"name": "Box", "rect": {"sizeDelta": [100, 100]},
                "components": [{"type": "Image"}, {"type": "DraggableUIElement", "setAsLastSibling": true}]},
               {"name": "Other", "rect": {}}])");
    auto& box = Get<DraggableUIElement>("Box");
    // Notes the sibling index as the event is raised: still 0 at the start, and 1 from the first
    // move on, when the box has passed Other.
    box.OnDragStarted.Add([&] { events.push_back("started " + std::to_string(box.Owner().SiblingIndex())); });
    box.OnDragging.Add([&] { events.push_back("dragging " + std::to_string(box.Owner().SiblingIndex())); });
    box.OnDragFinished.Add([&] { events.push_back("finished"); });
    // A depth other than 0, so that the last check shows a drag sets it back to 0.
    Get<engine::RectTransform>("Box").SetLocalPosition({0, 0, 5});

    Drag(box, {{660, 360}, {760, 360}, {460, 360}});
    EXPECT_THAT(events, ElementsAre("started 0", "dragging 1", "dragging 1", "finished"));
    // The distance from the grab point to the last point: 460 - 660 = -200.
    EXPECT_EQ(PlaceOf("Box"), engine::Vector3(-200, 0, 0));
}

TEST_F(Dragging, AnOverrideMovesInsteadOfTheOwnRect) {
    LoadUi(R"([{"name": "Window", "rect": {"sizeDelta": [300, 200]}, "children": [
                 {"name": "Bar", "rect": {"sizeDelta": [300, 40]},
                  "components": [{"type": "Image"}, {"type": "DraggableUIElement", "overrideRectTransform": "/Ui/Window"}]}]}])");
    Drag(Get<DraggableUIElement>("Window/Bar"), {{640, 360}, {700, 360}});
    // The pointer went from 640 to 700, so the window moves by 60. The bar rides along as its
    // child, and its own local position stays zero.
    EXPECT_EQ(PlaceOf("Window"), engine::Vector3(60, 0, 0));
    EXPECT_EQ(PlaceOf("Window/Bar"), engine::Vector3());
}

TEST_F(Dragging, WithoutACanvasOnlyTheEndIsReported) {
    // Loaded as plain objects, so there is no canvas above the element.
    LoadObjects(R"([{"name": "Loose", "rect": {}, "components": [{"type": "DraggableUIElement"}]}])");
    EXPECT_THAT(TakeErrors(), ElementsAre("DraggableUIElement: No Canvas found in parent."));
    auto& loose = First<DraggableUIElement>();
    loose.OnDragStarted.Add([&] { events.push_back("started"); });
    loose.OnDragging.Add([&] { events.push_back("dragging"); });
    loose.OnDragFinished.Add([&] { events.push_back("finished"); });
    // The start and the move raise nothing and leave the element in place, but the end is still
    // reported.
    Drag(loose, {{0, 0}, {50, 50}});
    EXPECT_THAT(events, ElementsAre("finished"));
    EXPECT_EQ(Find("Loose").GetComponent<engine::RectTransform>()->LocalPosition(), engine::Vector3());

    // The other draggable component logs the same error under its own name.
    LoadObjects(R"([{"name": "Loose", "rect": {}, "components": [{"type": "DraggableUI"}]}])");
    EXPECT_THAT(TakeErrors(), ElementsAre("DraggableUI: No Canvas found in parent."));
}

class Tiles : public test::UiTest {
protected:
    void Open() {
        LoadUi(R"([{"template": "templates/ui/image_tile", "edit": {
            ":InteractiveTileUIElement": {"enableDynamicIcon": false},
            "Title": {"rect": {"anchorMin": [0.2, 0], "anchorMax": [0.2, 0.5], "pivot": [0, 0.5], "anchoredPosition": [30, 7]}}}}])");
    }

    static InteractiveTileUIElement& Tile() { return Get<InteractiveTileUIElement>("ImageTile"); }
    static engine::RectTransform& Title() { return Get<engine::RectTransform>("ImageTile/Title"); }
};

TEST_F(Tiles, LeftToRightMirrorsTheAuthoredTitleBox) {
    Open();
    // Mirroring turns the anchors from 0.2 to 1 - 0.2 = 0.8, the pivot from 0 to 1 and the offset
    // from 30 to -30, and leaves the heights alone. The second round must give the same, so the
    // mirror has to start from the authored box, not the current one.
    for (int time = 0; time < 2; ++time) {
        Tile().SetIsRTL(false);
        EXPECT_EQ(Title().AnchorMin(), engine::Vector2(0.8f, 0));
        EXPECT_EQ(Title().AnchorMax(), engine::Vector2(0.8f, 0.5f));
        EXPECT_EQ(Title().Pivot(), engine::Vector2(1, 0.5f));
        EXPECT_EQ(Title().AnchoredPosition(), engine::Vector2(-30, 7));
        EXPECT_EQ(Get<engine::Text>("ImageTile/Title").Alignment(), engine::TextAlignment::Left);
    }
    Tile().SetIsRTL(true);
    EXPECT_EQ(Title().AnchorMin(), engine::Vector2(0.2f, 0));
    EXPECT_EQ(Title().Pivot(), engine::Vector2(0, 0.5f));
    EXPECT_EQ(Title().AnchoredPosition(), engine::Vector2(30, 7));
    EXPECT_EQ(Get<engine::Text>("ImageTile/Title").Alignment(), engine::TextAlignment::Right);
}

TEST_F(Tiles, TheIconWandersNearItsPlaceAndReturnsWhenStopped) {
    Open();
    auto& icon = Get<engine::RectTransform>("ImageTile/Window/Picture");
    // A place away from zero, so the wander and the return are measured from the icon's own
    // position.
    icon.SetAnchoredPosition({5, 6});
    RunSeconds(1);
    EXPECT_EQ(icon.AnchoredPosition(), engine::Vector2(5, 6));  // Authored without the wander.

    // Both settings are held to limits: the margin is cut to 1 and the duration raised to 0.1.
    Tile().SetDynamicIconMarginPercentage(1.5f);
    EXPECT_EQ(Tile().DynamicIconMarginPercentage(), 1);
    Tile().SetDynamicIconDuration(0.05f);
    EXPECT_EQ(Tile().DynamicIconDuration(), 0.1f);
    Tile().SetEnableDynamicIcon(true);
    bool hasMoved = false;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const engine::Vector2 offset = icon.AnchoredPosition() - engine::Vector2(5, 6);
        // Without this, an icon that never moves would pass the check of the bound below.
        hasMoved |= offset != engine::Vector2();
        // At the full margin of 1, the icon may stray on either axis by its shorter side, with
        // 0.01 left for rounding.
        EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), std::min(icon.Size().x, icon.Size().y) + 0.01f);
    }
    EXPECT_TRUE(hasMoved);
    Tile().SetEnableDynamicIcon(false);
    // No frame runs in between, so switching off must put the icon back at once.
    EXPECT_EQ(icon.AnchoredPosition(), engine::Vector2(5, 6));
}

}
}
