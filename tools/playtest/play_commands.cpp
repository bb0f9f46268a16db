/*
 * Handles the script commands that drive a run: scenes, waiting, keys, touches, tilt and system
 * events. A handler takes its operands from the arguments in the order the script gives them, and
 * returns an empty value unless it has something to report. The input handlers feed the devices
 * and run no frame themselves, so time passes only in a command such as wait or scene.
 */
#include <nlohmann/json.hpp>

#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"
#include "engine/platform/urls.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

using engine::Devices;
using engine::Json;

Json Scene(Player& player, Arguments& arguments) {
    player.LoadScene(arguments.Word());
    return {};
}

Json Wait(Player& player, Arguments& arguments) {
    player.Wait(arguments.Number());
    return {};
}

Json Key(Player&, Arguments& arguments) {
    const engine::Control& key = Devices().GetControl("<Keyboard>/" + arguments.Word());
    const bool isDown = arguments.Take("down");
    // The second test runs only if the first fails, so any other word throws before anything is
    // fed.
    if (!isDown && !arguments.Take("up")) throw engine::ArgumentError("A key goes \"down\" or \"up\".");
    Devices().FeedButton(key, isDown);
    return {};
}

Json Touch(Player&, Arguments& arguments) {
    const int slot = engine::RoundToInt(arguments.Number());
    if (arguments.Take("up")) {
        Devices().FeedTouchEnd(slot);
    } else {
        // Braces fix the order of evaluation, so x is taken before y. Both are shares of the
        // screen: 0.5 and 0.25 on 800 by 600 give 400 and 150.
        const engine::Vector2 share{arguments.Number(), arguments.Number()};
        Devices().FeedTouch(slot, share * engine::Vector2(engine::ScreenSize()));
    }
    return {};
}

Json Tilt(Player&, Arguments& arguments) {
    Devices().Feed(Devices().GetControl("<Accelerometer>/acceleration"), {arguments.Number(), 0, 0});
    return {};
}

Json Opened(Player&, Arguments&) {
    return engine::OpenedUrls();
}

Json LowMemory(Player&, Arguments&) {
    engine::Guarded(nullptr, [] { engine::World::Current().lowMemory.Raise(); });
    return {};
}

Json LoseFocus(Player&, Arguments&) {
    engine::Guarded(nullptr, [] { engine::World::Current().focusLost.Raise(); });
    return {};
}

}

void AddPlayCommands(CommandTable& commands) {
    commands.insert({
        {"scene", Scene},
        {"wait", Wait},
        {"key", Key},
        {"touch", Touch},
        {"tilt", Tilt},
        {"opened", Opened},
        {"low-memory", LowMemory},
        {"lose-focus", LoseFocus},
    });
}

}
