/*
 * Reads the samples of the stock sounds and checks their ends. A loop is judged by how sharply its
 * curve bends where the end meets the start, a one-shot by a zero at both ends.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/registration.h"
#include "engine/audio/audio_clip.h"
#include "tests/support/world_test.h"

namespace {

class StockSoundsTest : public test::WorldTest {
protected:
    StockSoundsTest() { app::RegisterAllTypes(); }

    static std::vector<std::int16_t> Read(const std::string& name) {
        return engine::Assets().Load<engine::AudioClip>("sounds/" + name + ".wav")->ReadSamples();
    }
};

TEST_F(StockSoundsTest, LoopsBendNoMoreAtTheSeamThanElsewhere) {
    for (const char* name : {"engine_idle", "engine_low", "engine_high", "horn", "skid", "nitrous", "rotor", "music_1",
                             "music_2", "music_3"}) {
        const auto samples = Read(name);
        const std::size_t count = samples.size();
        // Second difference around a sample, with the neighbours wrapped around the ends: 10, 20,
        // 40 gives |10 - 40 + 40| = 10, and a straight line gives 0. Adding count before taking 1
        // away keeps the unsigned index from wrapping below zero.
        const auto bend = [&](std::size_t at) {
            return std::abs(samples[(at + count - 1) % count] - 2 * samples[at] + samples[(at + 1) % count]);
        };
        int sharpest = 0;
        for (std::size_t at = 1; at + 1 < count; ++at) sharpest = std::max(sharpest, bend(at));
        // Rounding to 16 bits can add 2.
        EXPECT_LE(std::max(bend(0), bend(count - 1)), sharpest + 2) << name;
    }
}

TEST_F(StockSoundsTest, OneShotsBeginAndEndInSilence) {
    for (const char* name :
         {"backfire", "nitrous_start", "impact_1", "impact_2", "impact_3", "jump", "ui_click", "ui_show", "ui_hide"}) {
        const auto samples = Read(name);
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_EQ(samples.back(), 0) << name;
    }
}

}
