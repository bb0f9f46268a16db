/*
 * Runs the game inside the tool, one simulated frame of 1/60 s after another. Construction points
 * the services at an origin, opens the storage, loads the first scene and runs a frame; waiting
 * and scene loading are then loops around RunFrame. Errors are collected from the log for as long
 * as the player lives.
 */
#include "tools/playtest/player.h"

#include <chrono>
#include <thread>

#include <httplib.h>

#include "app/registration.h"
#include "engine/assets/asset_store.h"
#include "engine/net/http_transport.h"
#include "engine/storage/storage.h"

namespace playtest {
namespace {

/// An empty object is a configuration without values and an answer without campaigns.
bool AnswerNothing(const httplib::Request&, httplib::Response& response) {
    response.set_content("{}", "application/json");
    // True marks the request as handled, so the server's own routes are not consulted.
    return true;
}

}

Player::Player(Options runOptions) : options(std::move(runOptions)), world(options.seed) {
    if (options.services.empty()) {
        // The origin is read back from the server because a free port is known only once it is
        // bound.
        options.services = standIn.emplace(samples::SampleServer::FreePort, AnswerNothing).Origin();
    }
    samples::WriteDataPointingAt(options.services, servicesData.Path());
    engine::Assets().AddFolder(servicesData.Path());
    // Listening starts before the storage and the first scene are opened, so that errors logged
    // there are kept too.
    engine::MessageLogged().Add({this, &Player::Record});
    engine::Use<engine::Storage>().Open(options.home);
    engine::Assets().LoadSceneAsync(app::FirstScene);
    RunFrame();
}

Player::~Player() {
    // The log holds a pointer to this player, which must not outlive it.
    engine::MessageLogged().Remove({this, &Player::Record});
}

void Player::RunFrame() {
    // Set before each frame, because game code may have changed the step during the last one.
    if (options.fixedStep) engine::Time().SetFixedStep(*options.fixedStep);
    world.RunFrame(FrameSeconds);
}

void Player::Wait(double seconds) {
    if (seconds < 0) throw engine::ArgumentError("The time cannot be negative.");
    // The count is rounded: 0.02 s is 1.2 frames and runs one, while less than half a frame runs
    // none.
    for (int frames = engine::RoundToInt(seconds / FrameSeconds); frames > 0; --frames) {
        const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(FrameSeconds);
        RunFrame();
        // A server does not keep to the simulated clock.
        if (engine::Use<engine::HttpTransport>().IsBusy()) std::this_thread::sleep_until(frameEnd);
    }
}

void Player::LoadScene(const std::string& key) {
    constexpr int LongestLoad = 600;  // Frames; a scene may be held without ever being activated.
    // Lets earlier loads settle first, for at most 600 frames or 10 simulated seconds, and then
    // goes on regardless.
    for (int i = 0; i < LongestLoad && (engine::Assets().IsLoading() || world.HoldsScenes()); ++i) RunFrame();

    const auto load = engine::Assets().LoadSceneAsync(key);
    RunFrame();
    // The load has one frame to finish; one still under way counts as failed here.
    if (load.Status() != engine::LoadStatus::Succeeded) throw engine::DataError(load.Failure());
    RunFrame();
}

Display& Player::OpenDisplay(engine::WindowKind kind) {
    // The flag is touched only when a window is asked for, so an off-screen request does not use
    // up the single try.
    const bool wantsWindow = kind != engine::WindowKind::Offscreen && !std::exchange(hasTriedWindow, true);
    try {
        // This destroys a display opened earlier, and references to it end here. If the window
        // fails, the optional is left empty and the last line fills it.
        if (wantsWindow) return display.emplace(kind);
    } catch (const engine::DisplayError& error) {
        engine::LogInfo("{} Drawing off the screen.", error.what());
    }
    return display ? *display : display.emplace(engine::WindowKind::Offscreen);
}

void Player::ResizeScreen(glm::ivec2 size) {
    display.reset();
    hasTriedWindow = false;
    engine::SetScreenSize(size);
}

void Player::Record(const engine::LogMessage& message) {
    if (message.IsError()) errors.push_back(message.text);
}

}
