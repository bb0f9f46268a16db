#include "remote/records/string_encryption.h"

#include <exception>

#include "engine/storage/cryptography.h"
#include "remote/text/characters.h"

namespace Tolmark::Tools {

using engine::CryptographyError;

std::string StringEncryption::EncryptString(std::string_view plainText, std::string_view password) {
    try {
        const std::string salt = engine::SecureRandomBytes(SaltSize);
        const std::string vector = engine::SecureRandomBytes(IvSize);
        return engine::ToBase64(salt + vector + engine::EncryptAes128(plainText, KeyOf(password, salt), vector));
    } catch (...) {
        std::throw_with_nested(CryptographyError("Encryption failed"));
    }
}

std::string StringEncryption::DecryptString(std::string_view encryptedData, std::string_view password) {
    try {
        const std::string record = engine::FromBase64(encryptedData);
        if (record.size() < SaltSize + IvSize) throw CryptographyError("The record is too short.");
        const std::string key = KeyOf(password, record.substr(0, SaltSize));
        std::string text =
            engine::DecryptAes128(record.substr(SaltSize + IvSize), key, record.substr(SaltSize, IvSize));
        if (!IsUtf8(text)) throw CryptographyError("The text is not UTF-8.");
        return text;
    } catch (...) {
        std::throw_with_nested(CryptographyError("Decryption failed"));
    }
}

std::string StringEncryption::KeyOf(std::string_view password, std::string_view salt) {
    return engine::DeriveKey(password, salt, Iterations, KeySize / 8);
}

}
