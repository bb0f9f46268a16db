#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tolmark::Tools {

/// The format with the value in place of each `{0}`, `{0:STYLE}` or `{0,WIDTH:STYLE}`; `{{` and `}}` stand for braces.
/// Nothing if the format is malformed.
///
/// A style is a letter and a count: `F2` has two decimals, `N2` also groups thousands, `P0` is a percentage, `G` is the
/// shortest form, and `D3`, for whole numbers only, has at least three digits. Or it is a picture such as `00.0# m`,
/// where a 0 is always a digit and a # only where one is needed.
std::optional<std::string> FormatValue(std::string_view format, float value, bool isWhole);

}
