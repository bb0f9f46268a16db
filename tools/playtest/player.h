#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "tools/sample_service/server/sample_server.h"

namespace playtest {

struct Options {
    std::filesystem::path home;
    std::uint64_t seed = 1;
    std::optional<float> fixedStep;  ///< Holds over whatever the game sets.
    std::string services;            ///< The origin of the remote services; empty for a stand-in that offers nothing.
};

struct Display {
    explicit Display(engine::WindowKind kind) : window("playtest", engine::ScreenSize(), kind) {}

    engine::Window window;
    engine::Renderer renderer;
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

    /// Where there is no display, a window is off the screen whatever its kind.
    Display& OpenDisplay(engine::WindowKind kind);
    /// Closes the display, so that the next one has that size.
    void ResizeScreen(glm::ivec2 size);

    const std::vector<std::string>& Errors() const { return errors; }
    /// Where the system's mouse pointer is, in screen pixels: what has been fed, if not yet applied.
    engine::Vector2& MousePointer() { return mousePointer; }

private:
    void Record(const engine::LogMessage& message);

    Options options;
    std::vector<std::string> errors;
    /// Stands in for the remote services and offers nothing, so that a run depends on nothing else on the machine.
    std::optional<samples::SampleServer> standIn;
    engine::TemporaryFolder servicesData;  ///< The scenes that name the services, pointed at `options.services`.
    engine::World world;
    std::optional<Display> display;
    bool hasTriedWindow = false;
    engine::Vector2 mousePointer;
};

}
