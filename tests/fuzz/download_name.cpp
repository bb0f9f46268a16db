// The input is a "Content-Disposition" header and, on the next line, a URL.

#include "remote/http/download_name.h"

#include <algorithm>

#include "remote/text/characters.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {
namespace {

using namespace Tolmark::Tools;

void RequirePlainName(const std::string& name) {
    Require(!name.empty() && name != "." && name != "..", "the name is no folder's");
    Require(name.find('/') == name.npos && name.find('\0') == name.npos, "the name is no path");
    Require(name.size() <= 255, "the name fits 255 bytes");
    Require(IsUtf8(name), "the name is UTF-8");
}

}

void Check(std::string_view input) {
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string url(input.substr(std::min(lineEnd + 1, input.size())));
    RequirePlainName(ExtractFileName(input.substr(0, lineEnd), url));
    RequirePlainName(SanitizeFileName(input));
}

}
