#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lists of ids as the preference store holds them.
namespace Tolmark::Tools {

/// Empty pieces are kept, but the empty text has none.
std::vector<std::string> SplitAtCommas(std::string_view text);

std::string JoinWithCommas(const std::vector<std::string>& pieces);

}
