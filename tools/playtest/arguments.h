#pragma once

#include <string>
#include <string_view>

#include "engine/assets/value_json.h"

namespace playtest {

/// The words of one command, taken one by one. Taking what is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) { SkipBlanks(); }

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    double Number();
    /// All that is left.
    engine::Json JsonValue();

private:
    std::string_view Peek() const;
    void SkipBlanks();

    std::string_view rest;
};

}
