#pragma once

#include <string_view>

/// What the readers of remote text need to know about UTF-8.
namespace Tolmark::Tools {

bool IsWhiteSpace(char32_t character);
/// Of any script.
bool IsDecimalDigit(char32_t character);
/// The C0 and C1 controls, line and paragraph separators, annotation marks and Unicode's default-ignorable code
/// points: in a name, any of them can make it read otherwise than it is stored. The joiners, U+200C and U+200D, and
/// the variation selectors, U+FE00 to U+FE0F and U+E0100 to U+E01EF, are none of them: they change the letters
/// beside them, and Persian words, emoji and names in Chinese or Japanese need them.
bool IsInvisible(char32_t character);

bool IsUtf8(std::string_view bytes);

/// Takes characters off the front for as long as the test holds.
void SkipWhile(std::string_view& text, bool (*test)(char32_t));
/// Without the characters at both ends for which the test holds.
std::string_view Trim(std::string_view text, bool (*test)(char32_t) = IsWhiteSpace);

/// The longest beginning that keeps to both limits and ends between characters.
std::string_view Shorten(std::string_view text, std::size_t characters, std::size_t bytes);

}
