#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The parts of an absolute URL.
struct Url {
    /// Nothing unless the text is an absolute URL.
    static std::optional<Url> Parse(const std::string& text);

    bool HasOriginOf(const Url& other) const;
    bool IsLoopback() const;
    /// What follows the last slash of the percent-decoded path.
    std::string LastSegment() const;

    std::string scheme;  ///< In lower case, as the host is.
    std::string host;
    std::string port;  ///< The scheme's own if the text names none.
    std::string path;  ///< Still percent-encoded, and without the query.
};

/// A '%' that two hexadecimal digits do not follow stays as it is. The result may hold any bytes.
std::string PercentDecode(std::string_view text);

}
