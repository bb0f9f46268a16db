#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Changes A to Z only, whatever the device's language.
inline std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}
