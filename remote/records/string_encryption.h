#pragma once

#include <string>
#include <string_view>

namespace Tolmark::Tools {

/// A record is the Base64 text of a fresh salt, a fresh vector and the text under AES-128-CBC, whose key is derived
/// from the password and the salt. Both operations throw `engine::CryptographyError`, with the cause nested in it.
class StringEncryption {
public:
    StringEncryption() = delete;

    static constexpr std::size_t KeySize = 128;  ///< Bits.
    static constexpr std::size_t SaltSize = 16;  ///< Bytes.
    static constexpr std::size_t IvSize = 16;    ///< Bytes.
    static constexpr int Iterations = 5000;

    static std::string EncryptString(std::string_view plainText, std::string_view password);
    static std::string DecryptString(std::string_view encryptedData, std::string_view password);

private:
    static std::string KeyOf(std::string_view password, std::string_view salt);
};

}
