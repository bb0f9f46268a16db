// The input is a "Content-Disposition" header and, on the next line, a URL.

#include "remote/http/download_name.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "remote/text/characters.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {
namespace {

using namespace Tolmark::Tools;

void RequirePlainName(const std::string& name) {
    Require(!name.empty() && !name.starts_with('.'), "the name is neither a folder's nor hidden");
    Require(name.find('/') == name.npos, "the name is no path");
    // Neither limit implies the other: 200 characters of four bytes each would take 800 bytes.
    Require(name.size() <= 255 && engine::CountCodePoints(name) <= 200, "the name fits 255 bytes and 200 characters");
    Require(IsUtf8(name), "the name is UTF-8");
    for (std::string_view rest = name; !rest.empty();) {
        // TakeCodePoint removes what it returns from the front of the rest, which ends the loop.
        Require(!IsInvisible(engine::TakeCodePoint(rest)),
                "the name holds no control and nothing invisible but a joiner");
    }
}

}

void Check(std::string_view input) {
    // Without a line break, find gives npos and both minimums clamp to the size: "abc" becomes the
    // header "abc" and an empty URL, where substr would otherwise throw.
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string url(input.substr(std::min(lineEnd + 1, input.size())));
    RequirePlainName(ExtractFileName(input.substr(0, lineEnd), url));
    RequirePlainName(SanitizeFileName(input));
}

}
