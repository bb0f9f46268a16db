#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace playtest {

struct Options {
    std::filesystem::path home;
    std::uint64_t seed = 1;
    std::optional<float> fixedStep;  ///< Holds over whatever the game sets.
};

/// One run of the game on a simulated clock.
class Player {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Starts as the game does.
    explicit Player(Options runOptions);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    void RunFrame();
    void Wait(double seconds);
    /// Throws if the load fails.
    void LoadScene(const std::string& key);

    const std::vector<std::string>& Errors() const { return errors; }

private:
    void Record(const engine::LogMessage& message);

    Options options;
    std::vector<std::string> errors;
    engine::World world;
};

}
