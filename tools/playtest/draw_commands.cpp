/*
 * Adds the commands that draw frames, resize the screen and save pictures. Each handler takes its
 * arguments from the line in order and returns its answer as JSON, null where there is nothing to
 * tell.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/render/debug_drawing.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

using engine::Json;
using engine::Renderer;

Json Draw(Player& player, Arguments& arguments) {
    const int frames = engine::RoundToInt(arguments.Number());
    if (frames < 1) throw engine::ArgumentError("At least one frame must be drawn.");
    Display& display = player.OpenDisplay(engine::WindowKind::Fixed);

    // The clock starts once the display is open, so opening it doesn't count. The answer is in
    // frames per second: 120 frames in 2 s give 60.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        player.RunFrame();
        display.renderer.Draw();
        display.window.Present();
        Renderer::Finish();
    }
    return frames / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Json Screen(Player& player, Arguments& arguments) {
    // The braces matter: they evaluate the two numbers from left to right, which plain function
    // arguments would not guarantee.
    player.ResizeScreen({engine::RoundToInt(arguments.Number()), engine::RoundToInt(arguments.Number())});
    player.RunFrame();
    return {};
}

Json Shot(Player& player, Arguments& arguments) {
    const std::string file = arguments.Word();
    const auto drawing = arguments.Take("debug") ? engine::DebugDrawing::Gather() : engine::DebugDrawing();
    // No frame is run first, so the picture shows the state that earlier commands left.
    player.OpenDisplay(engine::WindowKind::Offscreen).renderer.Draw(&drawing);
    engine::SavePng(Renderer::ReadPicture(), file);
    return {};
}

}

void AddDrawCommands(CommandTable& commands) {
    commands.insert({{"draw", Draw}, {"shot", Shot}, {"screen", Screen}});
}

}
