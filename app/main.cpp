/*
 * Sets up the engine, loads the first scene and runs the frame loop; an exception from any of this
 * is printed to standard error and makes the exit code 1.
 */
#include <iostream>
#include <random>

#include "app/registration.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library_log.h"
#include "engine/core/world.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/screen.h"
#include "engine/platform/urls.h"
#include "engine/render/renderer.h"
#include "engine/storage/storage.h"

namespace {

void Play() {
    // Comes first, so that the game's types are known before a scene is loaded.
    app::RegisterAllTypes();
    engine::World world(std::random_device{}());
    engine::Window window("Tolmark Sandbox", engine::ScreenSize(), engine::WindowKind::Game);
    // Locals are destroyed in reverse order: the renderer goes before its window, and the window
    // before the world, also when an exception ends the game.
    engine::Renderer renderer;

    engine::Use<engine::Storage>().Open(engine::Storage::UserHome());
    engine::Use<engine::Mixer>().OpenSpeakers();
    engine::LetSystemOpenUrls();
    engine::Assets().FindFile(fmt::format("scenes/{}.json", app::FirstScene));  // Throws if the data is not there.
    engine::Assets().LoadSceneAsync(app::FirstScene);
    engine::RunFrameLoop(window, [&] { renderer.Draw(); });
}

}

int main() {
    engine::SoundLibraryLog::TakeOpenAlLog();
    engine::SurviveFileSizeLimit();
    try {
        Play();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "sandbox: " << error.what() << '\n';
        return 1;
    }
}
