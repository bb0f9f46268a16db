#pragma once

#include <string_view>

/// What the readers of remote text need to know about UTF-8.
namespace Tolmark::Tools {

bool IsWhiteSpace(char32_t character);
/// Of any script.
bool IsDecimalDigit(char32_t character);
/// The C0 and C1 controls, the invisible marks that set the direction of text, and the other characters that show
/// nothing: zero-width space and word joiner, line and paragraph separators, byte-order mark, annotation marks and
/// tags. In a name, any of them can make it read otherwise than it is stored. The joiners that Persian words need,
/// U+200C and U+200D, are none of them.
bool IsControl(char32_t character);

bool IsUtf8(std::string_view bytes);

/// Takes characters off the front for as long as the test holds.
void SkipWhile(std::string_view& text, bool (*test)(char32_t));
/// Without the characters at both ends for which the test holds.
std::string_view Trim(std::string_view text, bool (*test)(char32_t) = IsWhiteSpace);

/// The longest beginning that keeps to both limits and ends between characters.
std::string_view Shorten(std::string_view text, std::size_t characters, std::size_t bytes);

}
