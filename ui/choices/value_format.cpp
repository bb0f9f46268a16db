/*
 * Expands a format string around a single number. FormatValue copies literal text and hands the
 * inside of each pair of braces to Fill, which reads the width, has WriteInStyle produce the
 * digits and then pads them. A style goes either to WriteByLetter or to WriteByPicture, and both
 * rely on WriteNumber for fixed-point output. An empty result from Fill makes the whole format
 * fail, and the text built so far is dropped.
 */
#include "ui/choices/value_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/number_text.h"

namespace Tolmark::Tools {
namespace {

constexpr int LargestCount = 99;
constexpr auto Nowhere = std::string_view::npos;

struct Digits {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

// The entire text must be a number from -99 to 99. Empty text, a leading plus sign, spaces or
// trailing characters give nothing.
std::optional<int> ReadCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < -LargestCount || count > LargestCount)
        return {};
    return count;
}

// Formats the magnitude with the most decimals allowed, then trims zeros down to the minimum. With
// grouping and zero to two decimals, 1234.5 goes from "1234.50" to "1,234.5".
std::string WriteNumber(double value, const Digits& digits) {
    const std::string fixed = engine::FormatFixed(std::abs(value), digits.maxDecimals);
    const std::size_t point = std::min(fixed.find('.'), fixed.size());

    std::string whole = fixed.substr(0, point);
    if (std::ssize(whole) < digits.minWhole) whole.insert(0, digits.minWhole - whole.size(), '0');
    // Commas go in from the right, so places still to be visited do not shift. The signed size
    // lets the place fall below zero for short numbers and end the loop.
    for (auto place = std::ssize(whole) - 3; digits.isGrouped && place > 0; place -= 3) whole.insert(place, ",");

    std::string decimals = fixed.substr(std::min(point + 1, fixed.size()));
    while (std::ssize(decimals) > digits.minDecimals && decimals.back() == '0') decimals.pop_back();

    // The sign depends on the digits that remain: -0.004 at two decimals is written "0.00",
    // without a minus.
    const bool isNegative = value < 0 && fixed.find_first_not_of("0.") != Nowhere;
    return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::optional<std::string> WriteByLetter(char letter, std::optional<int> count, float value, bool isWhole) {
    const int decimals = count.value_or(2);
    switch (std::toupper(letter)) {
        case 'F': return WriteNumber(value, {1, decimals, decimals});
        case 'N': return WriteNumber(value, {1, decimals, decimals, true});
        case 'P': return WriteNumber(value * 100.0, {1, decimals, decimals, true}) + "%";
        case 'G': return engine::FormatNumber(value);
        // D3 turns 7 into "007". A value not flagged as whole gives nothing, which fails the
        // entire format.
        case 'D': return isWhole ? std::optional(WriteNumber(value, {count.value_or(1)})) : std::nullopt;
        default: return {};
    }
}

// Only the first run of placeholder characters is replaced; text on both sides is kept, and a
// picture with no 0 or # comes back unchanged. For "00.0# m" the run is "00.0#", giving two whole
// digits and one to two decimals, so 3.5 becomes "03.5 m".
std::string WriteByPicture(std::string_view picture, float value) {
    const std::size_t begin = picture.find_first_of("0#");
    if (begin == Nowhere) return std::string(picture);
    const std::size_t end = std::min(picture.find_first_not_of("0#,.", begin), picture.size());
    const std::string_view places = picture.substr(begin, end - begin);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(whole.size());

    const auto count = [](std::string_view text, char mark) {
        return static_cast<int>(std::ranges::count(text, mark));
    };
    const Digits digits{count(whole, '0'), count(decimals, '0'), count(decimals, '0') + count(decimals, '#'),
                        count(whole, ',') > 0};
    // A percent sign anywhere in the picture scales the value, and the sign itself stays in the
    // copied text.
    const double factor = picture.find('%') == Nowhere ? 1 : 100;
    return std::string(picture.substr(0, begin))
        .append(WriteNumber(value * factor, digits))
        .append(picture.substr(end));
}

std::optional<std::string> WriteInStyle(std::string_view style, float value, bool isWhole) {
    if (style.empty()) return engine::FormatNumber(value);
    const std::optional<int> count = ReadCount(style.substr(1));
    // An absent count compares as less than zero, so "km" is treated as a picture, while "F" alone
    // passes and gets the default count.
    const bool isLetter = std::isalpha(static_cast<unsigned char>(style[0])) && (style.size() == 1 || count >= 0);
    return isLetter ? WriteByLetter(style[0], count, value, isWhole) : WriteByPicture(style, value);
}

/// The placeholder comes without its braces.
std::optional<std::string> Fill(std::string_view placeholder, float value, bool isWhole) {
    const std::string_view head = placeholder.substr(0, placeholder.find(':'));
    const std::optional<int> width = ReadCount(head.starts_with("0,") ? head.substr(2) : head);
    // Only argument 0 exists: "1" reads as a valid count but is refused here. A bare "0" doubles
    // as a width of zero, meaning no padding.
    if (!width || (head != "0" && !head.starts_with("0,"))) return {};
    const auto text = WriteInStyle(placeholder.substr(std::min(head.size() + 1, placeholder.size())), value, isWhole);
    if (!text) return {};
    // A negative width pads on the right: "0,-6:F1" turns 2.5 into "2.5" and three spaces.
    return *width < 0 ? fmt::format("{:<{}}", *text, -*width) : fmt::format("{:>{}}", *text, *width);
}

}

std::optional<std::string> FormatValue(std::string_view format, float value, bool isWhole) {
    std::string text;
    while (!format.empty()) {
        // Doubled braces are tested first, so "{{{0}}}" yields the value inside one pair of
        // braces.
        const bool isEscape = format.starts_with("{{") || format.starts_with("}}");
        if (isEscape || (format[0] != '{' && format[0] != '}')) {
            text += format[0];
            format.remove_prefix(isEscape ? 2 : 1);
            continue;
        }
        const std::size_t end = format.find('}');
        // An end of zero means a lone closing brace, and Nowhere means an opening brace that is
        // never closed.
        const auto filled = end == 0 || end == Nowhere ? std::nullopt : Fill(format.substr(1, end - 1), value, isWhole);
        if (!filled) return {};
        text += *filled;
        format.remove_prefix(end + 1);
    }
    return text;
}

}
