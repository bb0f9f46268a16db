// Deriving a key is slow on purpose, so only an input that asks for it takes the whole road: after "stored:" comes the
// text in the preference store, after "sealed:" the text under the encryption. Any other meets each layer alone.

#include <optional>

#include "engine/storage/cryptography.h"
#include "engine/storage/preferences.h"
#include "remote/configuration/configuration_cache.h"
#include "remote/records/local_save_load.h"
#include "remote/records/string_encryption.h"
#include "remote/text/characters.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {
namespace {

using namespace Tolmark::Tools;
using engine::CryptographyError;

constexpr std::string_view StoredMark = "stored:";
constexpr std::string_view SealedMark = "sealed:";

/// Nothing if the call throws the one failure that it may.
template <class Failure, class Call>
auto Attempt(Call call) -> std::optional<decltype(call())> {
    // Other exceptions pass through and count as findings.
    try {
        return call();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// Puts the text into the store directly, past the encryption that a saved record goes through, so
// loading has to fall back.
void CheckStored(const std::string& text) {
    Run run;
    engine::Preferences().SetString("Record", text);
    // The default holds one recognisable item, which tells it apart from anything that could have
    // been loaded.
    const CacheWrapper loaded = LocalSaveLoad::Load("Record", CacheWrapper{{{"fallback"}}});
    Require(run.TakeErrorCount() == 1 && loaded.items.at(0).key == "fallback", "a foreign record gives the default");
    Require(engine::Preferences().GetString("Record") == text, "a failed load leaves the entry as it was");
}

void CheckSealed(std::string_view text) {
    // Encryption stands outside the attempt, as it must accept any bytes. Text that is not UTF-8
    // is refused only when it is opened.
    const std::string record = StringEncryption::EncryptString(text, "password");
    const auto opened = Attempt<CryptographyError>([&] { return StringEncryption::DecryptString(record, "password"); });
    Require(IsUtf8(text) ? opened == text : !opened, "a text comes back, and other bytes are refused");
}

void CheckBase64(std::string_view input) {
    Require(engine::FromBase64(engine::ToBase64(input)) == input, "Base64 gives any bytes back");
    const auto bytes = Attempt<CryptographyError>([&] { return engine::FromBase64(input); });
    if (!bytes) return;
    std::string digits(input);
    // The decoder skips this white space, so it must go before the lengths are compared.
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The last digit may have bits to spare.
    const std::string again = engine::ToBase64(*bytes);
    // "QR==" decodes to the byte of "A", which encodes as "QQ==". Here the last digit is at index
    // 1, so only the "Q" before it has to match. Comparing the sizes covers the last digit and the
    // padding.
    const std::size_t fixed = again.empty() ? 0 : again.find_last_not_of('=');
    Require(again.size() == digits.size() && digits.starts_with(again.substr(0, fixed)), "only Base64 is decoded");
}

void CheckCipher(std::string_view input) {
    constexpr std::string_view Block = "0123456789abcdef";
    const auto plain = Attempt<CryptographyError>([&] { return engine::DecryptAes128(input, Block, Block); });
    // Encryption with the same key and vector is deterministic, so whatever was decrypted must
    // encrypt to the input byte for byte. Input of a broken length or with wrong padding has to
    // throw instead.
    Require(!plain || engine::EncryptAes128(*plain, Block, Block) == input, "only whole, padded blocks are decrypted");
}

void CheckContent(std::string_view input) {
    const auto cache = Attempt<engine::DataError>([&] { return engine::RecordFromJson<CacheWrapper>(input); });
    if (!cache) return;
    const std::string saved = engine::RecordToJson(*cache);
    // The comparison starts from the saved form, since the input may differ in spacing or field
    // order and still mean the same record.
    Require(engine::RecordToJson(engine::RecordFromJson<CacheWrapper>(saved)) == saved, "a record survives saving");
}

}

// A marked input takes one expensive path and returns. The rest goes through the three cheap
// checks, each of which has to cope with arbitrary bytes.
void Check(std::string_view input) {
    if (input.starts_with(StoredMark)) return CheckStored(std::string(input.substr(StoredMark.size())));
    if (input.starts_with(SealedMark)) return CheckSealed(input.substr(SealedMark.size()));
    CheckBase64(input);
    CheckCipher(input);
    CheckContent(input);
}

}
