/*
 * Switches the language and checks what follows: texts looked up by key, and rects and sliders
 * turned round for the reading direction. Persian is the language at the start, so the loaded UI
 * is the right-to-left form and English the mirrored one. LanguageSwitch connects the two sides by
 * passing the direction to the targets listed in onRightToLeft. The last test walks through the
 * shipped string tables instead of a loaded UI.
 */
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/glyph_store.h"
#include "engine/canvas/localization/localized_text.h"
#include "engine/canvas/localization/rect_mirror.h"
#include "engine/core/utf8.h"
#include "tests/engine/canvas/canvas_test.h"

namespace engine {
namespace {

using Strings = test::CanvasTest;

TEST_F(Strings, WiredSwitchReachesShownAndHiddenTexts) {
    WriteData("strings/fa/test_one.json", R"({"test.play": "بازی"})");
    // This key exists in Persian only and lies in a second file, so it tests both the joining of a
    // language's files and the fallback for English.
    WriteData("strings/fa/test_two.json", R"({"test.only": "تنها"})");
    WriteData("strings/en/test_one.json", R"({"test.play": "Play"})");
    const std::string ui = R"([
        {"template": "templates/ui/button", "edit": {"Label:LocalizedText": {"key": "test.play"}, ":Button": {"onClick": ["../Switch:LanguageSwitch.NextLanguage"]}}},
        {"name": "Page", "rect": {}, "components": [{"type": "Text"}, {"type": "LocalizedText", "key": "test.play"}]},
        {"name": "Only", "rect": {}, "components": [{"type": "Text"}, {"type": "LocalizedText", "key": "test.only"}]},
        {"name": "Switch", "components": [{"type": "LanguageSwitch", "onRightToLeft": ["../Flag.SetActive"]}]}, {"name": "Flag"}])";
    LoadUi(ui);
    EXPECT_EQ(Get<Text>("Button/Label").GetText(), "بازی");

    // The page is hidden while the language changes and must catch up when it is shown again.
    Find("Ui/Page").SetActive(false);
    Tap("Button");
    Find("Ui/Page").SetActive(true);
    EXPECT_EQ(Get<Text>("Button/Label").GetText(), "Play");
    EXPECT_EQ(Get<Text>("Page").GetText(), "Play");
    // English has no such key, so the Persian text stays instead of the bare key.
    EXPECT_EQ(Get<Text>("Only").GetText(), "تنها");

    // Loading again while English is on gives a fresh, active Flag. It ends up inactive only
    // because the switch reports the current direction on loading, not just on a change.
    LoadUi(ui);
    EXPECT_FALSE(Find("Ui/Flag").IsActive());

    // An unknown key is shown as it is, and two texts asking for the same one cost a single error.
    Get<LocalizedText>("Only").SetKey("test.unknown");
    Get<LocalizedText>("Page").SetKey("test.unknown");
    EXPECT_EQ(Get<Text>("Only").GetText(), "test.unknown");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Strings, WiredSwitchMirrorsRectsAndSlidersAndRestoresThem) {
    LoadUi(R"([{"name": "Panel",
        "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [40, 100], "sizeDelta": [400, 300]},
        "components": [{"type": "RectMirror"}, {"type": "LanguageSwitch", "onRightToLeft": [
            ":RectMirror.isRTL", "./Band:RectMirror.isRTL", "./Slider:Slider.rightToLeft", "./Lift:Slider.rightToLeft"]}],
        "children": [
            {"name": "Band", "rect": {"anchorMin": [0.1, 0], "anchorMax": [0.6, 1], "pivot": [0.2, 0.5], "anchoredPosition": [30, 0], "sizeDelta": [-20, -40]},
             "components": [{"type": "RectMirror"}]},
            {"template": "templates/ui/slider", "edit": {":Slider": {"direction": "RightToLeft", "value": 0.25}}},
            {"template": "templates/ui/slider", "name": "Lift", "rect": {"sizeDelta": [64, 320]}, "edit": {":Slider": {"direction": "TopToBottom"}}}]}])");
    RunFrames();
    const Rect panel = BoundsOf("Panel"), band = BoundsOf("Panel/Band");
    const float handle = BoundsOf("Panel/Slider/Track/Handle").Center().x;
    EXPECT_THAT(panel, test::IsRect(40, 100, 400, 300));

    // Reflects about the middle of the 1280 wide screen: the panel's 40 to 440 becomes 840 to
    // 1240, and y stays. Band is mirrored within Panel and Panel within the canvas, so together
    // Band is reflected about the screen too.
    const auto mirrored = [](Rect rect) { return test::IsRect(1280 - rect.Max().x, rect.y, rect.width, rect.height); };
    Use<Localization>().SetLanguage(Language::English);
    Get<RectMirror>("Panel/Band").SetRightToLeft(false);  // A second switch the same way changes nothing.
    RunFrames();
    EXPECT_THAT(BoundsOf("Panel"), mirrored(panel));
    EXPECT_THAT(BoundsOf("Panel/Band"), mirrored(band));
    EXPECT_NEAR(BoundsOf("Panel/Slider/Track/Handle").Center().x, 1280 - handle, 0.01f);
    // The reading direction has no say over a vertical slider.
    EXPECT_EQ(Get<Slider>("Panel/Lift").Direction(), SliderDirection::TopToBottom);

    Use<Localization>().SetLanguage(Language::Persian);
    RunFrames();
    // Returning must give the starting rects, so mirroring may not pile up, even after the
    // repeated call above.
    EXPECT_THAT(BoundsOf("Panel"), test::IsRect(panel.x, panel.y, panel.width, panel.height));
    EXPECT_THAT(BoundsOf("Panel/Band"), test::IsRect(band.x, band.y, band.width, band.height));
    EXPECT_TRUE(Get<Slider>("Panel/Slider").IsRightToLeft());
}

TEST_F(Strings, ShippedTablesHaveTheSameKeysAndNoMissingGlyph) {
    // Both orders are needed, since one pass finds only the keys that the other table lacks.
    for (const auto& [language, other] :
         {std::pair(Language::Persian, Language::English), {Language::English, Language::Persian}}) {
        for (const auto& [key, text] : Use<Localization>().TableOf(language)) {
            EXPECT_TRUE(Use<Localization>().TableOf(other).contains(key)) << key;
            ShapedText shaped;
            shaped.Shape(Use<GlyphStore>().Fonts(), text);
            // A character that no font can draw is expected to come out as the replacement mark,
            // so finding that glyph in the shaped text reveals it.
            const GlyphId mark = Use<GlyphStore>().Fonts().Find(ReplacementMark, false);
            for (const Paragraph& paragraph : shaped.Paragraphs()) {
                for (const ShapedGlyph& glyph : shaped.Glyphs(paragraph)) EXPECT_NE(glyph.id, mark) << key;
            }
        }
    }
}

}
}
