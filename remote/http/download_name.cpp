#include "remote/http/download_name.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include <fmt/chrono.h>

#include "engine/core/ascii.h"
#include "engine/core/utf8.h"
#include "engine/net/url.h"
#include "remote/text/characters.h"

namespace Tolmark::Tools {
namespace {

constexpr std::size_t LongestFileName = 200;  // Characters.

std::string FallbackName() {
    return fmt::format("download_{:%Y%m%d%H%M%S}.bin", fmt::gmtime(std::time(nullptr)));
}

std::vector<std::string_view> SplitContentDisposition(std::string_view header) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    bool isInQuotes = false;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (isInQuotes && header[i] == '\\') {
            ++i;
        } else if (header[i] == '"') {
            isInQuotes = !isInQuotes;
        } else if (header[i] == ';' && !isInQuotes) {
            parts.push_back(header.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(header.substr(start));
    return parts;
}

/// charset'language'percent-encoded name, always read as UTF-8.
std::string ParseEncodedFilename(std::string_view value) {
    const std::size_t second = value.find('\'', value.find('\'') + 1);
    if (second == value.npos) return {};
    const std::string name = engine::PercentDecode(value.substr(second + 1));
    return IsUtf8(name) ? name : "";
}

std::string ParseQuotedFilename(std::string_view value) {
    if (value.size() < 2 || !value.starts_with('"') || !value.ends_with('"')) return std::string(value);
    std::string name(value.substr(1, value.size() - 2));
    for (const char* escape : {R"(\")", R"(\\)"}) {
        for (std::size_t at = 0; (at = name.find(escape, at)) != name.npos; ++at) name.erase(at, 1);
    }
    return name;
}

std::string ParseContentDisposition(std::string_view header) {
    std::string encoded;
    std::string plain;
    for (const std::string_view untrimmed : SplitContentDisposition(header)) {
        const std::string_view part = Trim(untrimmed);
        const std::string label = engine::ToLowerAscii(part.substr(0, part.find('=') + 1));
        const std::string_view value = Trim(part.substr(label.size()));
        if (label == "filename*=") encoded = ParseEncodedFilename(value);
        if (label == "filename=") plain = ParseQuotedFilename(value);
    }
    return encoded.empty() ? plain : encoded;
}

std::string ExtractFileNameFromUrl(const std::string& url) {
    const auto parts = engine::Url::Parse(url);
    const std::string segment = parts ? parts->LastSegment() : "";
    return segment == "\\" ? FallbackName() : SanitizeFileName(segment);
}

/// Bytes that are no UTF-8 count as forbidden too: a record could not hold such a name. So do controls and the
/// characters that show nothing, which could show "invoice\u202Egpj.exe" as a picture.
std::string ReplaceForbidden(std::string_view name) {
    std::string allowed;
    while (!name.empty()) {
        const std::string_view from = name;
        const char32_t code = engine::TakeCodePoint(name);
        const std::string_view character = from.substr(0, from.size() - name.size());
        allowed += code == '/' || IsInvisible(code) || !IsUtf8(character) ? "_" : character;
    }
    return allowed;
}

/// An extension that leaves no room for a letter of the stem is cut as part of the name: kept whole, it would make
/// the name hidden, or too long.
std::string CutStem(std::string_view name) {
    const std::string_view extension = ExtensionOf(name);
    const std::size_t extensionCharacters = engine::CountCodePoints(extension);
    if (extensionCharacters < LongestFileName && extension.size() < LongestFileNameBytes) {
        const std::string_view stem =
            Shorten(name.substr(0, name.size() - extension.size()), LongestFileName - extensionCharacters,
                    LongestFileNameBytes - extension.size());
        if (!stem.empty()) return fmt::format("{}{}", stem, extension);
    }
    return std::string(Shorten(name, LongestFileName, LongestFileNameBytes));
}

}

std::string ExtractFileName(std::string_view contentDisposition, const std::string& url) {
    const std::string name = ParseContentDisposition(contentDisposition);
    return name.empty() ? ExtractFileNameFromUrl(url) : SanitizeFileName(name);
}

std::string SanitizeFileName(std::string_view name) {
    // White space goes from the ends before controls are replaced, or a line break there would stay as a '_'.
    const std::string allowed = ReplaceForbidden(Trim(name));
    const std::string_view trimmed = Trim(Trim(allowed), [](char32_t character) { return character == '.'; });
    return Trim(trimmed).empty() ? FallbackName() : CutStem(trimmed);
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

std::string_view ExtensionOf(std::string_view name) {
    return name.substr(std::min(name.rfind('.'), name.size()));
}

}
