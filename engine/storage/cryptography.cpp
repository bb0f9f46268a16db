/*
 * Hashes, encrypts and encodes byte strings with OpenSSL, and makes GUIDs from the kernel's random
 * bytes. `In`, `Out` and `Length` turn strings into the pointers and int lengths that the library
 * takes. `Check` turns a failed call into an exception; the Base64 calls return a length instead,
 * and go around it. Both directions of AES share `RunAes128`. No state is kept between calls.
 */
#include "engine/storage/cryptography.h"

#include <cerrno>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/random.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t AesBlockBytes = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Check(int result) {
    // Only 1 is success: some calls report failure with 0, others with a negative number.
    if (result == 1) return;
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();  // TLS shares the queue.
    throw CryptographyError(reason ? reason : "The cryptography library failed.");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr));
    return digest;
}

std::string RunAes128(std::string_view input, std::string_view key, std::string_view vector, bool isEncrypting) {
    if (key.size() != AesBlockBytes || vector.size() != AesBlockBytes) {
        throw CryptographyError("The key and the vector must have 16 bytes each.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Without a context the condition is false, which `Check` takes for a failure.
    Check(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, In(key), In(vector), isEncrypting));

    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32, and 20 become 32 too. The
    // spare block leaves room for that.
    std::string output(input.size() + AesBlockBytes, '\0');
    int head = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(cipher.get(), Out(output), &head, In(input), Length(input)));
    // Writes the last block behind what the update wrote. In decryption it also checks the
    // padding, so a wrong key usually fails here.
    Check(EVP_CipherFinal_ex(cipher.get(), Out(output) + head, &tail));
    output.resize(head + tail);
    return output;
}

/// The kernel's source needs nothing set up, where the cryptography library's would hold a quarter of a megabyte
/// from the first save on. Up to 256 bytes are given whole once it is seeded. A kernel before 3.17, or a filter of
/// system calls, may have no getrandom, and then its device stands in, as it does for the C library.
std::string KernelRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    ssize_t got = 0;
    do {
        got = ::getrandom(bytes.data(), bytes.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got == std::ssize(bytes)) return bytes;
    // Only a missing call leads on to the device. A short answer sets no `errno`, so it is
    // reported as EIO.
    if (got >= 0 || errno != ENOSYS)
        throw std::system_error(got < 0 ? errno : EIO, std::generic_category(), "getrandom");

    const int device = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (device < 0) throw std::system_error(errno, std::generic_category(), "/dev/urandom");
    std::size_t done = 0;
    int failure = EIO;  // Where the device ends.
    while (done < count) {
        const ssize_t read = ::read(device, bytes.data() + done, count - done);
        if (read > 0) {
            done += read;
        } else if (read == 0 || errno != EINTR) {
            // Kept now, because `close` may change `errno` before the throw.
            failure = read < 0 ? errno : failure;
            break;
        }
    }
    ::close(device);
    if (done < count) throw std::system_error(failure, std::generic_category(), "/dev/urandom");
    return bytes;
}

}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Out(bytes), Length(bytes)));
    return bytes;
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keyBytes) {
    std::string key(keyBytes, '\0');
    Check(PKCS5_PBKDF2_HMAC(password.data(), Length(password), In(salt), Length(salt), iterations, EVP_sha256(),
                            Length(key), Out(key)));
    return key;
}

std::string EncryptAes128(std::string_view plain, std::string_view key, std::string_view vector) {
    return RunAes128(plain, key, vector, true);
}

std::string DecryptAes128(std::string_view encrypted, std::string_view key, std::string_view vector) {
    return RunAes128(encrypted, key, vector, false);
}

std::string ToBase64(std::string_view bytes) {
    // Four digits for every three bytes begun, and one more for the zero that OpenSSL writes at
    // the end. For 4 bytes that is 9, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts the '=' at the end: 2 for "TQ==".
    const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);

    // OpenSSL reads '=' anywhere as zero bits, and counts the padding in its result.
    std::string bytes(digits.size(), '\0');
    const int count = EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
    // Each 4 digits must have given 3 bytes. "TQ==" gives 3, of which the resize below drops the 2
    // that came from padding.
    const bool isWhole = count >= 0 && static_cast<std::size_t>(count) * 4 == digits.size() * 3;
    // An '=' before the closing run is refused, so "TQ==TQ==" fails: its first is at 2, and the
    // run starts at 6.
    if (!isWhole || padding > 2 || digits.find('=') < digits.size() - padding) {
        throw CryptographyError("The text is not Base64.");
    }
    bytes.resize(count - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that a byte of 0x80 or more does not turn into a negative number.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string NewGuid() {
    std::string bytes = KernelRandomBytes(16);
    // The high half of this byte becomes digit 14 of the text, counted from 0 with hyphens, and
    // the next line settles digit 19. `IsDraftName` accepts only names with these digits.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);  // Version 4: random.
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);  // The variant of RFC 4122.
    std::string text = ToHex(bytes);
    // The positions are those in the finished text, so they must go in from left to right; 32
    // digits become 36 characters.
    for (const std::size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
    return text;
}

}
