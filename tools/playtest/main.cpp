// Plays the game from a script, on a simulated clock. docs/playtest.md has the commands.

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/registration.h"
#include "engine/storage/files.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

struct CommandLine {
    Options options;
    std::string script;
};

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option that comes last without its value matches no branch and ends in the usage
        // error, as does a second script name. For "--seed 7 run.txt" the seed branch steps over
        // the 7, so the next word seen is the script.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--home" && hasValue) {
            line.options.home = words[++i];
        } else if (words[i] == "--seed" && hasValue) {
            line.options.seed = std::stoull(words[++i]);
        } else if (words[i] == "--fixed-step" && hasValue) {
            line.options.fixedStep = std::stof(words[++i]);
        } else if (words[i] == "--services" && hasValue) {
            line.options.services = words[++i];
        } else if (!words[i].starts_with("--") && line.script.empty()) {
            line.script = words[i];
        } else {
            throw engine::ArgumentError(
                "Usage: playtest [--home DIR] [--seed N] [--fixed-step SECONDS] [--services ORIGIN] [SCRIPT]");
        }
    }
    return line;
}

CommandTable AllCommands() {
    CommandTable commands;
    AddPlayCommands(commands);
    AddDrawCommands(commands);
    AddValueCommands(commands);
    AddUiCommands(commands);
    AddRandomPlayCommand(commands);
    return commands;
}

// Runs one command a line and prints one answer a line. The first error ends the script; blank and
// comment lines are skipped but still counted, so the reported number matches the file.
void Play(Player& player, std::istream& script) {
    const CommandTable commands = AllCommands();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Arguments arguments(line);
        if (arguments.IsEmpty()) continue;
        try {
            const auto command = commands.find(arguments.Word());
            if (command == commands.end()) throw engine::ArgumentError("There is no such command.");
            const engine::Json answer = command->second(player, arguments);
            // Only the command knows how many words it takes, so this can be checked only after it
            // has run. Its effects then stand, but its answer isn't printed.
            if (!arguments.IsEmpty()) throw engine::ArgumentError("There are too many arguments.");
            // Invalid UTF-8 is replaced rather than thrown on, and endl flushes so that a program
            // reading through a pipe gets each answer at once.
            std::cout << answer.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << std::endl;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

void Run(CommandLine line) {
    std::ifstream file(line.script);
    if (!line.script.empty() && !file) throw std::runtime_error("The script " + line.script + " cannot be read.");
    // Declared before the player so that it is destroyed after it, and the home folder outlasts
    // its user.
    std::optional<engine::TemporaryFolder> temporaryHome;
    if (line.options.home.empty()) line.options.home = temporaryHome.emplace().Path();

    app::RegisterAllTypes();
    Player player(line.options);
    Play(player, line.script.empty() ? std::cin : file);
}

}
}

// Any exception becomes one line on the error stream and exit code 1, which keeps standard output
// to answers alone.
int main(int argc, char** argv) {
    try {
        playtest::Run(playtest::ParseCommandLine({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
