/*
 * Writes numbers as text and reads them back, independently of the locale. Parsing first turns
 * Persian and Arabic digits into ASCII, then trims blanks, and accepts the rest if std::from_chars
 * consumes it whole.
 */
#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

std::string WithLatinDigits(std::string_view text) {
    std::string latin;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // Decodes a two-byte UTF-8 sequence; anything else gives 0 and is copied byte by byte. The
        // bytes DB B5 make 0x6f5, whose low four bits are the digit 5.
        const int code = (lead & 0xe0) == 0xc0 && (next & 0xc0) == 0x80 ? (lead & 0x1f) << 6 | (next & 0x3f) : 0;
        const bool isDigit = (code >= 0x660 && code <= 0x669) || (code >= 0x6f0 && code <= 0x6f9);
        if (isDigit || code == 0x66b) {
            latin += isDigit ? static_cast<char>('0' + (code & 0xf)) : '.';
            ++i;
        } else {
            latin += text[i];
        }
    }
    return latin;
}

}

std::string FormatNumber(float number) {
    return fmt::format("{}", number);
}

std::string FormatFixed(double number, int decimals) {
    return fmt::format("{:.{}f}", number, decimals);
}

std::optional<float> ParseNumber(std::string_view text) {
    const std::string latin = WithLatinDigits(text);
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t start = latin.find_first_not_of(Blanks);
    if (start == std::string::npos) return std::nullopt;

    const char* first = latin.data() + start;
    const char* last = latin.data() + latin.find_last_not_of(Blanks) + 1;
    // from_chars takes no leading plus. In "+-5" the plus stays, so that the parse fails.
    if (first[0] == '+' && first[1] != '-') ++first;
    float number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars also reads "inf" and "nan", hence the last test.
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}
