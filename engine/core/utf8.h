#pragma once

#include <string_view>

namespace engine {

inline constexpr char32_t ReplacementMark = U'\uFFFD';

/// Takes the first character off a text that is not empty. A broken sequence gives one `ReplacementMark`, and
/// never swallows the sound character after it.
char32_t TakeCodePoint(std::string_view& utf8);

/// The number of characters, as `TakeCodePoint` finds them.
size_t CountCodePoints(std::string_view utf8);

}
