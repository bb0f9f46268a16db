#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"

namespace bench {

/// The game as it starts, on a home of its own and with its scenes pointed at the services at an origin; drawn to an
/// offscreen window when asked.
class ServedGame {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    enum class Drawing { None, Offscreen };

    /// Loads the scene unless it is empty.
    ServedGame(const std::string& services, const std::string& scene, Drawing drawing = Drawing::None);

    /// Lets a scene load that is under way finish, loads this one alone and runs its first frame.
    void Load(const std::string& scene);
    /// A frame, drawn to completion when the game draws.
    void Frame();
    /// Frames until the condition holds; they keep to real time while a transfer is under way, as the game's do.
    void RunUntil(const std::function<bool()>& condition);

    engine::World& World() { return world; }

private:
    engine::TemporaryFolder home;  ///< Before the world, which saves the preferences as it goes.
    engine::TemporaryFolder servicesData;
    engine::World world;
    std::optional<engine::Window> window;
    std::optional<engine::Renderer> renderer;
};

}
