#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The shortest text that reads back as the same number, with '.' and without grouping: "0.1", "12".
std::string FormatNumber(float number);

/// With exactly that many decimals.
std::string FormatFixed(double number, int decimals);

/// Nothing unless the whole text, less surrounding blanks, is one finite number. Persian and Arabic digits and their
/// decimal mark count, since that is what a Persian keyboard types.
std::optional<float> ParseNumber(std::string_view text);

}
