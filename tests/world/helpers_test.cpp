/*
 * Checks small scene helpers by loading objects from inline JSON, running simulated time and
 * comparing what the objects then show: velocity, active state, opened URLs, clips or warnings.
 * Events are wired in the JSON itself, where "/Hit.SetActive" addresses another object by path and
 * ":URLOpener.OpenUrl" a component on the same object. The tests reach a component through First
 * or Find and call it directly. In the timed tests the order of calls and runs is part of what is
 * checked.
 */
#include <set>

#include "engine/platform/urls.h"
#include "tests/support/world_test.h"
#include "world/helpers/contact_helpers.h"
#include "world/helpers/event_helpers.h"
#include "world/media/music_player.h"
#include "world/media/random_audio_player.h"
#include "world/registration.h"

namespace {

using namespace Logic::Global;
using engine::AudioSource;
using testing::ElementsAre;

class HelpersTest : public test::WorldTest {
protected:
    // The JSON names components by type, so the registration has to come before the first
    // LoadObjects.
    HelpersTest() { RegisterWorldTypes(); }

    // Dereferences the body without a check, so the path must name an existing object that has a
    // Rigidbody.
    static engine::Vector3 VelocityOf(std::string_view path) {
        return Find(path).GetComponent<engine::Rigidbody>()->Velocity();
    }
};

TEST_F(HelpersTest, AContactPushesAlongTheFacingOnlyWhileEnabledAndIsReportedInAnyCase) {
    for (const bool isEnabled : {false, true}) {
        // The pusher's yaw of 90 degrees turns its facing from +z to +x, across the fall, so a
        // push shows in x. Friction is 0 because it could alter that speed. On its way down the
        // ball leaves the gate at y = 2, which activates Crossed, and the contact then activates
        // Hit.
        LoadObjects(R"([
            {"name": "Hit", "active": false}, {"name": "Crossed", "active": false},
            {"name": "Gate", "position": [0, 2, 0], "components": [{"type": "RuntimeTriggerCollider"},
                {"type": "TriggerDetection", "OnTriggerExitEvent": [["/Crossed.SetActive", true]]}]},
            {"name": "Ball", "position": [0, 4, 0], "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "friction": 0}]},
            {"name": "Pusher", "position": [0, -1, 0], "rotation": [0, 90, 0], "components": [
                {"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}, {"type": "AddForceOnCollision"},
                {"type": "CollisionDetection", "onCollisionEnterEvent": [["/Hit.SetActive", true]]}]}])");
        First<AddForceOnCollision>().SetEnabled(isEnabled);
        // The centres start 5 m apart; falling even that whole distance takes 1.01 s at 9.81 m/s²,
        // so 1.2 s covers the contact.
        RunSeconds(1.2);
        EXPECT_NEAR(VelocityOf("Ball").x, isEnabled ? 10 : 0, 0.1);
        EXPECT_TRUE(Find("Hit").IsActive() && Find("Crossed").IsActive());
    }
}

TEST_F(HelpersTest, TheSlopeLimiterActsOnlyBetweenItsAngles) {
    for (const auto& [angle, acts] : {std::pair(30, false), {60, true}}) {
        // The slope tilts about z, so the ball rolls along x, and speed in z can only come from
        // the limiter's force. A ball of radius 0.5 would rest at (0.5 + 0.5) / cos 60° = 2.0 on
        // the steeper slope, so y = 2.1 starts it just above.
        LoadObjects(fmt::format(R"([
            {{"name": "Slope", "rotation": [0, 0, {}], "components": [{{"type": "BoxCollider", "size": [50, 1, 50]}}]}},
            {{"name": "Ball", "position": [0, 2.1, 0], "components": [{{"type": "Rigidbody"}}, {{"type": "SphereCollider"}},
                {{"type": "RigidbodySlopeLimiter", "force": [0, 0, 0.1]}}]}}])",
                                angle));
        RunSeconds(1);
        EXPECT_EQ(VelocityOf("Ball").z > 0.5f, acts) << angle;
    }
}

TEST_F(HelpersTest, ADelayRunsOnceAtATimeAndCanStartAgainHoweverItEnded) {
    LoadObjects(
        R"([{"name": "Timer", "components": [{"type": "DelayedEvent", "delayDuration": 1, "executeOnStart": false}]}])");
    auto& delay = First<DelayedEvent>();
    std::string heard;
    delay.onStartDelay.AddListener([&] { heard += '('; });
    delay.onEndDelay.AddListener([&] { heard += ')'; });

    // The first call writes "(", the one at 0.5 s is ignored because a delay is running, and ")"
    // follows at 1 s. The next two starts are cut short and leave "((", and the last runs through
    // as "()".
    delay.DelayExecution();
    RunSeconds(0.5);
    delay.DelayExecution();
    RunSeconds(0.6);
    delay.DelayExecution();
    delay.StopDelayedExecution();
    delay.DelayExecution();
    delay.Owner().SetActive(false);
    // With executeOnStart off, coming back starts no delay by itself; otherwise the string would
    // hold one more "(".
    delay.Owner().SetActive(true);
    delay.DelayExecution();
    RunSeconds(3);
    EXPECT_EQ(heard, "()((()");
}

TEST_F(HelpersTest, ARangeIncludesItsEnds) {
    LoadObjects(R"([{"name": "Range", "components": [{"type": "URLOpener"}, {"type": "RangeEvent", "maxValue": 1,
        "inRange": [[":URLOpener.OpenUrl", "https://example.com/in"]],
        "outOfRange": [[":URLOpener.OpenUrl", "https://example.com/out"]]}]}])");
    for (const float value : {0.0f, 1.0f, 1.0001f}) First<RangeEvent>().GetValue(value);
    EXPECT_THAT(engine::OpenedUrls(),
                ElementsAre("https://example.com/in", "https://example.com/in", "https://example.com/out"));
}

TEST_F(HelpersTest, MusicGoesRoundItsListAndSwapsItsButtons) {
    LoadObjects(R"([
        {"name": "Play", "rect": {}, "components": [{"type": "Button"}]},
        {"name": "Pause", "rect": {}, "components": [{"type": "Button"}]},
        {"name": "Music", "components": [{"type": "AudioSource", "loop": true}, {"type": "MusicPlayer",
            "playButton": "/Play", "pauseButton": "/Pause", "playlist": ["sounds/music_1.wav", "sounds/ui_click.wav"]}]}])");
    auto& source = First<AudioSource>();
    First<MusicPlayer>().PreviousTrack();
    EXPECT_EQ(source.Clip()->Name(), "ui_click.wav");
    // The click ends within this second and the list wraps to its first track, although the source
    // was loaded with loop on: a looping click would never end.
    RunSeconds(1);
    EXPECT_EQ(source.Clip()->Name(), "music_1.wav");
    EXPECT_FALSE(Find("Play").IsActive());

    Find("Pause").GetComponent<engine::Button>()->onClick.Invoke();
    // A paused source is not playing either, so the player must not take the pause for the end of
    // a track and move on.
    RunSeconds(1);
    EXPECT_TRUE(!source.IsPlaying() && Find("Play").IsActive() && !Find("Pause").IsActive());

    Find("Music").SetActive(false);
    Find("Music").SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(source.IsPlaying() && source.Clip()->Name() == "music_1.wav");
}

TEST_F(HelpersTest, MusicWithoutTracksOnlyWarnsAndAPlayerWithoutASourceGetsOne) {
    // Neither object has an AudioSource in the JSON, so the dereferences below rely on the player
    // adding one.
    LoadObjects(R"([{"name": "Silent", "components": [{"type": "MusicPlayer"}]},
        {"name": "Music", "components": [{"type": "MusicPlayer", "playlist": ["sounds/music_1.wav"]}]}])");
    auto& silent = *Find("Silent").GetComponent<MusicPlayer>();
    silent.NextTrack();
    silent.PreviousTrack();
    RunFrames(2);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Music Player: Playlist is empty!"));
    EXPECT_FALSE(Find("Silent").GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(Find("Music").GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(HelpersTest, TheRandomPlayerReachesEveryClipAndWarnsWithoutAny) {
    LoadObjects(R"([{"name": "Sound", "components": [{"type": "AudioSource"}, {"type": "RandomAudioPlayer",
        "audioSource": ".", "audioClips": ["sounds/impact_1.wav", "sounds/impact_2.wav"]}]}])");
    std::set<std::string> played;
    // If the picks are independent and even, 20 of them miss one of two clips with a chance of 2 /
    // 2^20, about one in 524,000.
    for (int i = 0; i < 20; ++i) {
        First<RandomAudioPlayer>().PlayRandomClip();
        if (First<AudioSource>().IsPlaying()) played.insert(First<AudioSource>().Clip()->Name());
    }
    EXPECT_EQ(played.size(), 2u);

    Spawn<RandomAudioPlayer>().PlayRandomClip();
    EXPECT_THAT(TakeWarnings(), ElementsAre("No audio clips assigned or AudioSource is missing!"));
}

}
