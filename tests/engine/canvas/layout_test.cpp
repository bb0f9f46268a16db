/*
 * Loads small canvases from JSON, changes them through setters or the screen size, and compares
 * the resulting rectangles with figures worked out by hand. LoadUi puts its objects below one
 * called Ui: Get and BoundsOf take paths from there, Find takes the full path. Rectangles read
 * left, bottom, width, height, with y growing upwards. LoadUi leaves the layout done; after a
 * later change to a group or its children the tests run a frame before they measure.
 */
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/platform/screen.h"
#include "tests/engine/canvas/canvas_test.h"

namespace engine {
namespace {

using test::IsRect;
using Layout = test::CanvasTest;

TEST_F(Layout, AnchorsFollowTheScreen) {
    LoadUi(
        R"([{"name": "Corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -20], "sizeDelta": [100, 50]}},
               {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-40, 60]},
                "children": [{"name": "Half", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1]}}]}])");
    // The scales fit the smaller of width / 960 and height / 720: 2400x1080 gives min(2.5, 1.5) =
    // 1.5, and 480x720 gives 0.5 although its height alone would give 1.
    const struct {
        int width, height;
        float scale;
    } screens[] = {{1280, 720, 1}, {2400, 1080, 1.5f}, {960, 720, 1}, {480, 720, 0.5f}};
    for (const auto [width, height, scale] : screens) {
        SetScreenSize({width, height});
        RunFrames();
        // Offsets and sizes are scaled, anchors are fractions of the real screen. At 2400x1080 the
        // left edge is 2400 - (10 + 100) * 1.5 = 2235.
        EXPECT_THAT(BoundsOf("Corner"), IsRect(width - 110 * scale, height - 70 * scale, 100 * scale, 50 * scale));
        // Bar spans the width less 20 scaled units at either end, so its right half starts at the
        // middle of the screen and loses only the right-hand 20.
        EXPECT_THAT(BoundsOf("Bar/Half"), IsRect(width / 2.0f, 0, width / 2.0f - 20 * scale, 60 * scale));
    }
}

TEST_F(Layout, PositionAndAnchoredPositionAreOneThing) {
    LoadUi(R"([{"name": "Box", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 20]}},
               {"name": "Other", "rect": {"anchoredPosition": [60, 0], "sizeDelta": [200, 200]}}])");
    auto& box = Get<RectTransform>("Box");
    box.SetPosition({300, 200, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vector2(300, 200));
    // A new parent must not move the box on screen. The lower left corner of Other is at (600,
    // 260), so the same place becomes 300 - 600 and 200 - 260.
    box.Owner().SetParent(Find("Ui/Other"));
    EXPECT_EQ(box.AnchoredPosition(), Vector2(-300, -60));

    box.SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees, the 100 by 20 box reaches 50 up and down but only 10 sideways. The
    // point 45 above the centre lies at x = 45 in the box's own axes.
    EXPECT_TRUE(box.ContainsScreenPoint({300, 245}));
    EXPECT_FALSE(box.ContainsScreenPoint({345, 200}));
    EXPECT_NEAR(box.ScreenPointToLocal({300, 245}).x, 45, 1e-3f);

    // A size that is not a number is refused whole: one error, and the valid height beside it is
    // not taken either.
    box.SetSizeDelta({NAN, 1});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(box.Size(), Vector2(100, 20));
}

TEST_F(Layout, RowFollowsItsSettingsAndItsChildren) {
    LoadUi(
        R"([{"name": "Row", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [400, 100]},
        "components": [{"type": "HorizontalLayout", "padding": [10, 30, 0, 20], "spacing": 5, "childAlignment": "MiddleRight"}],
        "children": [{"name": "A", "rect": {"sizeDelta": [100, 40]}}, {"name": "B", "rect": {"sizeDelta": [50, 80]}},
                     {"name": "Free", "rect": {"sizeDelta": [8, 8]}, "components": [{"type": "LayoutElement", "ignoreLayout": true}]}]}])");
    // The padding reads left, right, top, bottom. The children need 100 + 5 + 50 = 155, which ends
    // at 400 - 30, so A starts at 215. Vertically they are centred between 20 and 100, at 60.
    EXPECT_THAT(BoundsOf("Row/A"), IsRect(215, 40, 100, 40));
    EXPECT_THAT(BoundsOf("Row/B"), IsRect(320, 20, 50, 80));
    // An ignored child keeps its own rect, centred in the row, and takes no spacing.
    EXPECT_THAT(BoundsOf("Row/Free"), IsRect(196, 46, 8, 8));

    auto& row = Get<HorizontalLayout>("Row");
    // The changes add up, so their order matters. After the first three, B comes before A from the
    // left at 30; widening B to 60 puts A at 30 + 60 + 5 = 95.
    const std::pair<std::function<void()>, float> changes[] = {
        {[&] { row.SetReverseOrder(true); }, 270},
        {[&] { row.SetChildAlignment(ChildAlignment::MiddleLeft); }, 65},
        {[&] { row.SetPadding({.left = 30}); }, 85},
        {[&] { Get<RectTransform>("Row/B").SetSizeDelta({60, 80}); }, 95},
        {[&] { Find("Ui/Row/B").SetActive(false); }, 30},
        {[&] { Find("Ui/Row/B").SetActive(true); }, 95},
        {[&] { Find("Ui/Row/B").SetSiblingIndex(0); }, 30},
        {[&] { row.SetReverseOrder(false); }, 95},
        {[&] { Destroy(Find("Ui/Row/B")); }, 30},
    };
    for (const auto& [change, left] : changes) {
        change();
        RunFrames();
        EXPECT_EQ(BoundsOf("Row/A").x, left);
    }
}

TEST_F(Layout, SharesSpareRoomAndShrinksNoFurtherThanTheMinimum) {
    LoadUi(
        R"([{"name": "Row", "rect": {}, "components": [{"type": "HorizontalLayout", "childWidth": "Preferred"}], "children": [
        {"name": "A", "rect": {}, "components": [{"type": "LayoutElement", "minSize": [60, 0], "preferredSize": [100, 0]}]},
        {"name": "B", "rect": {}, "components": [{"type": "LayoutElement", "preferredSize": [100, 0], "flexibleSize": [1, 0]}]},
        {"name": "C", "rect": {}, "components": [{"type": "LayoutElement", "flexibleSize": [3, 0]}]}]}])");
    // At 600 the 400 left over is split 1 to 3 between B and C. At 130 the row is halfway between
    // its minimum of 60 and its preferred 200, so A gets 80 and B 50. At 10 A keeps its 60 and
    // overflows the row.
    const std::pair<float, Vector3> cases[] = {{600, {100, 200, 300}}, {130, {80, 50, 0}}, {10, {60, 0, 0}}};
    for (const auto& [room, widths] : cases) {
        Get<RectTransform>("Row").SetSize(0, room);
        RunFrames();
        EXPECT_EQ(Vector3(BoundsOf("Row/A").width, BoundsOf("Row/B").width, BoundsOf("Row/C").width), widths);
    }
}

TEST_F(Layout, ColumnGrowsWithItsWrappedTextInTheSameFrame) {
    LoadUi(R"([{"name": "Column", "rect": {"sizeDelta": [200, 0]}, "components": [
          {"type": "VerticalLayout", "childWidth": "Fill", "childHeight": "Preferred"}, {"type": "ContentFitter", "fitHeight": true}],
        "children": [{"name": "Inner", "rect": {}, "components": [{"type": "VerticalLayout", "childWidth": "Fill", "childHeight": "Preferred"}],
          "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text", "text": "سلام", "fontSize": 20}]}]}]}])");
    EXPECT_THAT(BoundsOf("Column/Inner/Text"), IsRect(540, 346, 200, 28));
    Get<Text>("Column/Inner/Text").SetText("این جمله در یک سطر کوتاه جا نمی‌شود");
    // One frame has to be enough, though the text's height depends on the width handed down to it,
    // and both columns' heights depend on the text. Two lines of 28 make 56, centred on 360, hence
    // the bottom at 332.
    RunFrames();
    EXPECT_THAT(BoundsOf("Column"), IsRect(540, 332, 200, 56));
    EXPECT_THAT(BoundsOf("Column/Inner/Text"), IsRect(540, 332, 200, 56));
}

TEST_F(Layout, IsRedoneOnlyWhereSomethingChanged) {
    struct Probe final : Component, LayoutSource {
        // Counts how often the row asks for its size; the size itself stays at the default.
        LayoutSize Measure(int) override { return ++count, LayoutSize(); }
        int count = 0;
    };
    LoadUi(R"([{"name": "Speed", "rect": {}, "components": [{"type": "Text"}]},
        {"name": "Row", "rect": {}, "components": [{"type": "HorizontalLayout", "childWidth": "Preferred"}]}])");
    Probe& probe = CreateRectObject("Probe", Find("Ui/Row")).Owner().AddComponent<Probe>();
    RunFrames();
    // Shows that the probe is measured at all, without which the zero below would prove nothing,
    // and resets the count.
    EXPECT_GT(std::exchange(probe.count, 0), 0);

    // Neither change can affect the row's arrangement: the text lies outside it, and moving the
    // row leaves its size alone.
    Get<Text>("Speed").SetText("42");
    Get<RectTransform>("Row").SetAnchoredPosition({5, 5});
    RunFrames(2);
    EXPECT_EQ(probe.count, 0);
}

}
}
