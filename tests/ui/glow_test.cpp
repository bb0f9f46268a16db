/*
 * Runs the glow effect and the sound manager in small scenes built from JSON text and checks what
 * a player would see or hear. The glow tests write tuning to a data file, load one box that refers
 * to it, then let simulated time pass and sample the alpha of one child image and the height of
 * the other. The sound tests load a list of presets and read the state of the AudioSource after
 * each request. Open has to run first in each test, because the accessors look their objects up in
 * the loaded scene.
 */
#include "engine/canvas/graphics/image.h"
#include "tests/ui/ui_test.h"
#include "ui/elements/container_ui_element.h"
#include "ui/glow/ui_glow.h"
#include "ui/sound/ui_sound_manager.h"

namespace Tolmark::Tools {
namespace {

using testing::ElementsAre;

class Glow : public test::UiTest {
protected:
    /// A glow over a box that is a container element, which gates it.
    void Open(std::string_view data) {
        // The text is spliced in after the type and a comma, so it must hold at least one JSON
        // member and no outer braces.
        WriteData("glow.json", fmt::format(R"({{"type": "UIGlowData", {}}})", data));
        LoadUi(R"([{"name": "Box", "rect": {"sizeDelta": [200, 100]}, "components": [
            {"type": "Image"}, {"type": "ContainerUIElement", "containerTransform": "."},
            {"type": "UIGlow", "glowData": "glow", "targetUIElement": "."}]}])");
    }

    static UIGlow& Effect() { return Get<UIGlow>("Box"); }
    static UIGlowData& Data() { return *Effect().GlowData(); }
    static float PulseAlpha() { return Get<engine::Image>("Box/AlphaGlow").GetColor().a; }
    static float SweepY() { return Get<engine::RectTransform>("Box/PositionGlow").AnchoredPosition().y; }
    static bool IsShown(const std::string& image) { return Find("Ui/Box/" + image).IsActive(); }
};

TEST_F(Glow, AnOffsetHoldsThePulseBackBehindTheSweep) {
    // With no delay the sweep moves within the first 0.3 s. The pulse is sampled at 1.4 s, just
    // inside the 1.5 s offset, and again at 1.6 s, just past it.
    Open(R"("glowEffectOffset": 1.5, "positionDelay": 0)");
    EXPECT_EQ(SweepY(), 200);  // Above the box, by its width for a square sprite.
    RunSeconds(0.3);
    EXPECT_LT(SweepY(), 200);
    RunSeconds(1.1);
    EXPECT_EQ(PulseAlpha(), 0);
    RunSeconds(0.2);
    EXPECT_GT(PulseAlpha(), 0);

    // Play starts the wait anew.
    Effect().Play();
    // The samples come 1 s and 1.2 s after Play, both inside the new wait of 1.5 s, so the alpha
    // must stand still. Had the wait not started anew, the running pulse would have changed it.
    RunSeconds(1);
    const float alpha = PulseAlpha();
    RunSeconds(0.2);
    EXPECT_EQ(PulseAlpha(), alpha);
}

TEST_F(Glow, StopHoldsOnlyWithoutAutomaticPlay) {
    Open(R"("enablePositionGlow": false)");
    Effect().Stop();
    RunSeconds(0.3);
    EXPECT_GT(PulseAlpha(), 0);  // Armed again at once.

    // The flag is changed on the loaded data and has to be off before Stop, or the effect would
    // arm itself again as above.
    Data().playAutomatically = false;
    Effect().Stop();
    const float alpha = PulseAlpha();
    RunSeconds(0.3);
    EXPECT_EQ(PulseAlpha(), alpha);
    Effect().Play();
    RunSeconds(0.1);
    EXPECT_NE(PulseAlpha(), alpha);
}

TEST_F(Glow, AOneTimePulseRisesFallsAndPutsItsImageAway) {
    Open(R"("playAutomatically": false, "enablePositionGlow": false, "maxAlpha": 0.8)");
    Effect().SetTargetUIElement(nullptr);  // An open gate would show the image again.
    ASSERT_TRUE(IsShown("AlphaGlow"));
    Effect().PlayOneTimeGlow();
    // The peak comes about 1 s after the start and the end about 1 s later: the samples lie at
    // 1.02 s, 1.52 s and 2.07 s.
    RunSeconds(1.02);
    EXPECT_NEAR(PulseAlpha(), 0.8f, 0.01f);
    RunSeconds(0.5);
    EXPECT_LT(PulseAlpha(), 0.8f);
    RunSeconds(0.55);
    EXPECT_EQ(PulseAlpha(), 0);
    EXPECT_FALSE(IsShown("AlphaGlow"));
}

TEST_F(Glow, ATargetThatTakesNoInputHidesAndFreezesTheGlows) {
    Open(R"("positionDelay": 0)");
    RunSeconds(0.2);
    auto& target = Get<ContainerUIElement>("Box");
    target.SetIsInteractable(false);
    RunFrames();
    EXPECT_FALSE(IsShown("PositionGlow"));
    EXPECT_FALSE(IsShown("AlphaGlow"));
    // Sampled after the frame that closed the gate, so movement before that frame does not count.
    const float sweep = SweepY();
    const float alpha = PulseAlpha();
    RunSeconds(0.3);
    EXPECT_EQ(SweepY(), sweep);
    EXPECT_EQ(PulseAlpha(), alpha);

    target.SetIsInteractable(true);
    RunFrames();
    EXPECT_TRUE(IsShown("PositionGlow"));
    EXPECT_TRUE(IsShown("AlphaGlow"));
    EXPECT_NE(SweepY(), sweep);
}

TEST_F(Glow, SettersAndValidationKeepTheSharedDataInRange) {
    Open(R"("maxAlpha": 1.4, "positionDelay": -1, "glowEffectOffset": 9)");
    Data().Validate();
    EXPECT_EQ(Data().maxAlpha, 1);
    EXPECT_EQ(Data().positionDelay, 0);
    EXPECT_EQ(Data().glowEffectOffset, 5);
    // Validate is not called again, so the setters themselves must clamp: 25 becomes 20 and -1
    // becomes 0.
    Effect().SetPositionGlowSpeed(25);
    Effect().SetAlphaGlowSpeed(-1);
    EXPECT_EQ(Data().positionSpeed, 20);
    EXPECT_EQ(Data().alphaSpeed, 0);

    // This comes last because Data dereferences the pointer that is cleared here.
    Effect().SetGlowData(nullptr);
    Effect().Initialize();
    EXPECT_THAT(TakeErrors(), ElementsAre("UIGlow: GlowData is not assigned."));
}

class Sounds : public test::UiTest {
protected:
    void Open(std::string_view presets) {
        LoadObjects(fmt::format(
            R"([{{"name": "Sounds", "components": [{{"type": "UISoundManager", "soundPresets": [{}]}}]}}])", presets));
    }

    static UISoundManager& Manager() { return First<UISoundManager>(); }
    // The scene lists no AudioSource, so the object must have got one along with the manager.
    static engine::AudioSource& Source() { return *Find("Sounds").GetComponent<engine::AudioSource>(); }
};

TEST_F(Sounds, TheLastPresetWithAClipServesItsType) {
    // Each row is type, clip, pitch and volume. The second Click row replaces the first, and the
    // third is passed over for its null clip, which leaves pitch 3 and a volume of 0 that counts
    // as a real setting.
    Open(R"(["Click", "sounds/ui_click.wav", 1, 1], ["Click", "sounds/ui_show.wav", 3, 0], ["Click", null, 1, 1],
            ["Show", "sounds/ui_hide.wav", 1, 1])");
    Manager().PlaySound(UISoundType::Click);
    EXPECT_EQ(Source().Clip()->Name(), "ui_show.wav");
    EXPECT_EQ(Source().Pitch(), 3);
    EXPECT_EQ(Source().Volume(), 0);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_FALSE(Source().Loop());

    // Neither request has a preset. A value without a name is reported by its number, and the
    // source keeps the clip it had.
    Manager().PlaySound(UISoundType::Hide);
    Manager().PlaySound(static_cast<UISoundType>(7));
    EXPECT_THAT(TakeWarnings(), ElementsAre("UISoundManager: No audio preset found for sound type Hide",
                                            "UISoundManager: No audio preset found for sound type 7"));
    EXPECT_EQ(Source().Clip()->Name(), "ui_show.wav");
}

}
}
