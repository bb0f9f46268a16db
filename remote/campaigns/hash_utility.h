#pragma once

#include "engine/storage/cryptography.h"

namespace Tolmark::ConfigApi {

class HashUtility {
public:
    HashUtility() = delete;

    /// 32 lower-case hexadecimal digits. It names files and notices changes; it protects nothing.
    static std::string GetMd5Hash(std::string_view input) { return engine::ToHex(engine::Md5(input)); }
};

}
