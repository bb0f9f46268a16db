#pragma once

#include <map>
#include <string>

#include "tools/playtest/arguments.h"
#include "tools/playtest/player.h"

namespace playtest {

/// Gives the command's answer, or throws if it cannot be carried out.
using Command = engine::Json (*)(Player&, Arguments&);
using CommandTable = std::map<std::string, Command>;

/// Scenes, time and devices.
void AddPlayCommands(CommandTable& commands);
/// Drawing, and pictures of it.
void AddDrawCommands(CommandTable& commands);
/// Reading, writing and checking values.
void AddValueCommands(CommandTable& commands);
/// Using the screen UI.
void AddUiCommands(CommandTable& commands);
/// Playing at random.
void AddRandomPlayCommand(CommandTable& commands);

}
