#include "engine/canvas/graphics/glyph_store.h"
#include "engine/canvas/localization/localized_text.h"
#include "tests/engine/canvas/canvas_test.h"

namespace engine {
namespace {

using Strings = test::CanvasTest;

TEST_F(Strings, WiredSwitchReachesShownAndHiddenTexts) {
    WriteData("strings/fa/test_one.json", R"({"test.play": "بازی"})");
    WriteData("strings/fa/test_two.json", R"({"test.only": "تنها"})");
    WriteData("strings/en/test_one.json", R"({"test.play": "Play"})");
    const std::string ui = R"([
        {"template": "templates/ui/button", "edit": {"Label:LocalizedText": {"key": "test.play"}, ":Button": {"onClick": ["../Switch:LanguageSwitch.NextLanguage"]}}},
        {"name": "Page", "rect": {}, "components": [{"type": "Text"}, {"type": "LocalizedText", "key": "test.play"}]},
        {"name": "Only", "rect": {}, "components": [{"type": "Text"}, {"type": "LocalizedText", "key": "test.only"}]},
        {"name": "Switch", "components": [{"type": "LanguageSwitch", "onRightToLeft": ["../Flag.SetActive"]}]}, {"name": "Flag"}])";
    LoadUi(ui);
    EXPECT_EQ(Get<Text>("Button/Label").GetText(), "بازی");

    Find("Ui/Page").SetActive(false);
    Tap("Button");
    Find("Ui/Page").SetActive(true);
    EXPECT_EQ(Get<Text>("Button/Label").GetText(), "Play");
    EXPECT_EQ(Get<Text>("Page").GetText(), "Play");
    EXPECT_EQ(Get<Text>("Only").GetText(), "تنها");

    LoadUi(ui);
    EXPECT_FALSE(Find("Ui/Flag").IsActive());

    Get<LocalizedText>("Only").SetKey("test.unknown");
    Get<LocalizedText>("Page").SetKey("test.unknown");
    EXPECT_EQ(Get<Text>("Only").GetText(), "test.unknown");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Strings, ShippedTablesHaveTheSameKeysAndNoMissingGlyph) {
    for (const auto& [language, other] :
         {std::pair(Language::Persian, Language::English), {Language::English, Language::Persian}}) {
        for (const auto& [key, text] : Use<Localization>().TableOf(language)) {
            EXPECT_TRUE(Use<Localization>().TableOf(other).contains(key)) << key;
            ShapedText shaped;
            shaped.Shape(Use<GlyphStore>().Fonts(), text);
            for (const Paragraph& paragraph : shaped.Paragraphs()) {
                for (const ShapedGlyph& glyph : shaped.Glyphs(paragraph))
                    EXPECT_NE(shaped.CharacterAt(glyph.character), U'\uFFFD') << key;
            }
        }
    }
}

}
}
