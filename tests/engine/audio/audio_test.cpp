/*
 * Plays generated tones and checks both the state of the source and the sound that the mixer puts
 * out. Environment variables are set once before the first test, and the fixture then writes a
 * tone to disk and gives it to a source. Tests of timing need no output at all. Tests of sound
 * open the mixer's capture first, then call Listen, which measures the peak of each side and the
 * pitch of the mix.
 */
#include <alsa/asoundlib.h>
#include <sndfile.hh>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/registration.h"
#include "engine/audio/sound_library_log.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

/// As the game does, before any thread starts. OpenAL asks no sound server, and asks ALSA for a device that no machine
/// has, so that the speakers never open.
class SoundLibraries : public testing::Environment {
    void SetUp() override {
        // The last argument overwrites a value that the shell may have set.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSOFT_CONF", (test::SourceFolder() / "tests/engine/audio/no_device.conf").c_str(), 1);
        SoundLibraryLog::TakeOpenAlLog();
    }
};

// Runs while statics are initialised, which puts it ahead of the tests. GoogleTest takes ownership
// of the object.
const auto* const soundLibraries = testing::AddGlobalTestEnvironment(new SoundLibraries);

class AudioTest : public test::WorldTest {
protected:
    static constexpr int ToneFrequency = 440;

    struct Heard {
        float left = 0;  ///< The peak.
        float right = 0;
        float frequency = 0;
    };

    AudioTest() {
        RegisterAudioTypes();
        // Tones are written to the home folder, so it must be an asset folder before WriteTone can
        // load them by name.
        Assets().AddFolder(Home());
        source.SetClip(WriteTone("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    }

    /// One second long.
    Ref<AudioClip> WriteTone(const std::string& name, int format) {
        constexpr int Rate = 22050;
        std::vector<float> samples(Rate);
        // A sine at half of full scale; one period is 22050 / 440, about 50 samples.
        for (int i = 0; i < Rate; ++i) samples[i] = 0.5f * std::sin(2 * Pi * ToneFrequency * i / Rate);
        // The handle is a temporary that closes the file at the end of this statement, so the file
        // is complete before Load reads it.
        SndfileHandle((Home() / name).c_str(), SFM_WRITE, format, 1, Rate).write(samples.data(), Rate);
        return Assets().Load<AudioClip>(name);
    }

    /// Lets a change settle first.
    Heard Listen() {
        constexpr float Seconds = 0.25f;
        RunFrames(4);
        // Throws away what was captured while the change settled.
        Use<Mixer>().TakeCapture();
        RunSeconds(Seconds);
        const std::vector<float> mix = Use<Mixer>().TakeCapture();
        Heard heard;
        // The mix holds left and right samples in turn. The loop starts at the second pair because
        // it looks back at the left sample of the pair before.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.left = std::max(heard.left, mix[i]);
            heard.right = std::max(heard.right, mix[i + 1]);
            // Each upward zero crossing within 0.25 s stands for 4 Hz: 110 crossings make 440. The
            // tolerance of 8 Hz in the tests is thus two crossings.
            if (mix[i - 2] < 0 && mix[i] >= 0) heard.frequency += 1 / Seconds;
        }
        return heard;
    }

    // Spawned after the base class is ready and before the constructor body, which already gives
    // it a clip.
    AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceASourceEndsOnTimeWhateverTheTimeScale) {
    // Stops game time, so the source can only end if it follows real time.
    Time().SetScale(0);
    for (const float pitch : {1.0f, 2.0f}) {
        source.SetPitch(pitch);
        source.Play();
        // The one-second tone lasts 1 s, then 0.5 s at double pitch. It is checked 0.05 s before
        // and after its end.
        RunSeconds(1 / pitch - 0.05);
        EXPECT_TRUE(source.IsPlaying());
        RunSeconds(0.1);
        EXPECT_FALSE(source.IsPlaying());
    }
    source.SetLoop(true);
    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayGoesOnAfterAPauseAndOtherwiseStartsAgain) {
    source.Play();
    RunSeconds(0.5);
    source.Pause();
    // Longer than the half second that is left, so a pause that let time run on would miss the
    // position below.
    RunSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.Position(), 0.5, 1e-3);
    // Play on a source that is already playing starts from the beginning.
    source.Play();
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(AudioTest, SpeakersThatDoNotOpenCostOneLineOfOurOwn) {
    // Asked from -1, ALSA gives the first card and leaves -1 when there is none. The machine
    // decides which of the two outcomes is checked.
    int card = -1;
    const bool hasCard = snd_card_next(&card) == 0 && card >= 0;
    // Catches what is written to the error stream itself, including lines that the C libraries
    // print on their own.
    testing::internal::CaptureStderr();
    Use<Mixer>().OpenSpeakers();
    const std::string written = testing::internal::GetCapturedStderr();
    if (hasCard) {
        // The device's failure, in the libraries' words.
        EXPECT_THAT(written,
                    testing::MatchesRegex(
                        "Warning: The sound device does not open, so the game runs silently: ALSA lib .*nowhere.*\n"));
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("nowhere")));
    } else {
        EXPECT_EQ(written, "Log: There is no sound device; the game runs silently.\n");
        // What the libraries said of the missing card is in the log all the same, as details.
        const std::vector<std::string> infos = TakeInfos();
        EXPECT_THAT(infos, testing::Contains("There is no sound device; the game runs silently."));
        EXPECT_THAT(infos, testing::Contains(testing::StartsWith("ALSA lib ")));
    }
}

TEST_F(AudioTest, PitchAndVolumesAreHeard) {
    Use<Mixer>().OpenCapture();
    // The tone lasts one second and several measurements follow, so it has to repeat.
    source.SetLoop(true);
    source.Play();
    const Heard plain = Listen();
    EXPECT_NEAR(plain.frequency, ToneFrequency, 8);

    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.frequency, 1.5f * ToneFrequency, 8);
    // Compares with the first measurement, because the absolute peak depends on the mixer's own
    // gain.
    EXPECT_NEAR(changed.left / plain.left, 0.5f, 0.02f);

    // The listener volume is static and applies without any listener in the scene. It goes back to
    // 1 below, which also shows that the source kept playing.
    AudioListener::SetVolume(0);
    EXPECT_LT(Listen().left, 1e-4f);
    AudioListener::SetVolume(1);
    EXPECT_GT(Listen().left, 0.05f);
    Destroy(source.Owner());
    EXPECT_LT(Listen().left, 1e-4f);
}

TEST_F(AudioTest, ASoundInSpaceComesFromItsSideAndFadesWithDistance) {
    Use<Mixer>().OpenCapture();
    // Turned by 90 degrees about y, the listener looks along +x, which puts -z on its right.
    Spawn<AudioListener>().GetTransform().SetEulerAngles({0, 90, 0});
    source.SetLoop(true);
    source.SetSpatialBlend(1);
    source.SetMinDistance(5);
    source.SetMaxDistance(100);
    source.Play();
    const auto listenAt = [&](Vector3 position) {
        source.GetTransform().SetPosition(position);
        return Listen();
    };

    const Heard near = listenAt({3, 0, 0});
    EXPECT_NEAR(near.left, near.right, 0.01f);
    // Within the minimum distance of 5 the sound is at full strength; beyond it the gain is 5 /
    // distance, here 5 / 20 = 0.25.
    EXPECT_NEAR(listenAt({20, 0, 0}).left / near.left, 0.25f, 0.02f);
    // Just past the maximum distance the sound is silent, not merely at 5 / 101.
    EXPECT_LT(listenAt({101, 0, 0}).left, 1e-4f);
    const Heard toTheRight = listenAt({0, 0, -3});
    EXPECT_GT(toTheRight.right, 2 * toTheRight.left);
}

TEST_F(AudioTest, OggPlaysAndOtherBytesFailTheLoad) {
    Use<Mixer>().OpenCapture();
    source.SetClip(WriteTone("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    source.Play();
    const Heard heard = Listen();
    EXPECT_NEAR(heard.frequency, ToneFrequency, 8);
    EXPECT_GT(heard.left, 0.1f);

    // Only the first four bytes of a WAV header, so the name fits but the content cannot be
    // decoded.
    WriteData("broken.wav", "RIFF");
    EXPECT_THROW(Assets().LoadAny("broken.wav"), DataError);
}

}
}
