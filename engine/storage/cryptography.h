#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// Bytes travel as strings. Every function throws `CryptographyError`.
namespace engine {

class CryptographyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// From the system's secure source, not from the world's seed.
std::string SecureRandomBytes(std::size_t count);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// PBKDF2 with HMAC-SHA-256.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes);

/// CBC mode with PKCS#7 padding; the key and the vector have 16 bytes each.
std::string EncryptAes128(std::string_view plain, std::string_view key, std::string_view vector);
std::string DecryptAes128(std::string_view encrypted, std::string_view key, std::string_view vector);

/// With '=' padding and without line breaks.
std::string ToBase64(std::string_view bytes);
/// Passes over white space.
std::string FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// A random GUID in its 36-character hyphenated form.
std::string NewGuid();

}
