/*
 * Reads, changes and checks the state of the running game, mostly through value paths. Commands
 * that read return JSON, while checks return an empty value if they hold and throw if they do not.
 * No frame is run here, so a check sees the state that the previous command left.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/preferences.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/value_path.h"

namespace playtest {
namespace {

using engine::Json;

Json Get(Player&, Arguments& arguments) {
    return ReadPath(arguments.Word());
}

Json Set(Player&, Arguments& arguments) {
    // Taken in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the path comes before the value.
    const std::string path = arguments.Word();
    WritePath(path, arguments.JsonValue());
    return {};
}

Json Call(Player&, Arguments& arguments) {
    CallPath(arguments.Word());
    return {};
}

bool Holds(const Json& actual, const std::string& comparison, const Json& wanted) {
    // Equality works for JSON of any type, and numbers compare by value, so 1 equals 1.0.
    if (comparison == "==") return actual == wanted;
    if (comparison == "!=") return actual != wanted;
    if (comparison != "<" && comparison != ">") throw engine::ArgumentError("The comparison is ==, !=, < or >.");
    // The JSON library would also put values of different types in an order, so anything but
    // numbers is refused first.
    if (!actual.is_number() || !wanted.is_number()) throw engine::ArgumentError("Only numbers have an order.");
    return comparison == "<" ? actual.get<double>() < wanted.get<double>()
                             : actual.get<double>() > wanted.get<double>();
}

Json Expect(Player&, Arguments& arguments) {
    const Json actual = ReadPath(arguments.Word());
    const std::string comparison = arguments.Word();
    // The message carries the actual value: expecting more than 5 where the value is 3 throws "It
    // is 3."
    if (!Holds(actual, comparison, arguments.JsonValue())) throw std::runtime_error("It is " + actual.dump() + ".");
    return {};
}

Json Tagged(Player&, Arguments& arguments) {
    // Made an array at once, so that a tag without objects gives [] and not null.
    Json positions = Json::array();
    for (const auto& object : engine::FindAllTagged(arguments.Word())) {
        const engine::Vector3 position = object->GetTransform().Position();
        // The braces append one array of three numbers, so two objects give a list of two triples.
        positions.push_back({position.x, position.y, position.z});
    }
    return positions;
}

Json Preference(Player&, Arguments& arguments) {
    const auto entry = engine::Preferences().Find(arguments.Word());
    // The entry is a variant, and whichever type it holds becomes JSON; a missing entry gives
    // null.
    return entry ? std::visit([](const auto& value) { return Json(value); }, *entry) : Json();
}

Json Errors(Player& player, Arguments&) {
    return player.Errors();
}

Json ExpectNoErrors(Player& player, Arguments&) {
    // The player's list is never cleared, so one early error fails each later check as well.
    if (!player.Errors().empty()) throw std::runtime_error("An error was logged: " + player.Errors().front());
    return {};
}

}

void AddValueCommands(CommandTable& commands) {
    commands.insert({
        {"get", Get},
        {"set", Set},
        {"call", Call},
        {"expect", Expect},
        {"tagged", Tagged},
        {"pref", Preference},
        {"errors", Errors},
        {"expect-no-errors", ExpectNoErrors},
    });
}

}
