#include "remote/text/comma_list.h"

#include <ranges>

#include <fmt/format.h>

namespace Tolmark::Tools {

std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, ',')) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

std::string JoinWithCommas(const std::vector<std::string>& pieces) {
    return fmt::format("{}", fmt::join(pieces, ","));
}

}
