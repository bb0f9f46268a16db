/*
 * Checks how records are encrypted and kept, with the `openssl` command as an independent judge.
 * Saving turns an object into JSON, encrypts it under a password made from facts about the device
 * and puts the base64 text into the preferences. The bytes are a salt of 16, a vector of 16 and
 * then the cipher text, and loading takes the same path backwards. The command must be installed
 * and offer `kdf`.
 */
#include "engine/platform/device_info.h"
#include "engine/storage/cryptography.h"
#include "engine/storage/preferences.h"
#include "remote/configuration/configuration_cache.h"
#include "remote/records/local_save_load.h"
#include "remote/records/string_encryption.h"
#include "tests/support/world_test.h"

namespace Tolmark::Tools {
namespace {

using namespace testing;
using engine::Preferences;
using engine::ToHex;

class RecordsTest : public test::WorldTest {
protected:
    /// What the `openssl` command makes of the input.
    std::string OpenSsl(const std::string& arguments, std::string_view input = {}) {
        // The input goes through a file because it may hold bytes that a command line cannot
        // carry.
        engine::ReplaceFile(Home() / "in", input);
        const std::string command = fmt::format("cd '{}' && openssl {} <in >out", Home().string(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return engine::ReadFile(Home() / "out");
    }

    std::string CipherArguments(const std::string& password, const std::string& salt, const std::string& vector) {
        // The digest, the 16-byte key and the 5000 rounds must match those of the records; a
        // change on one side alone makes them unreadable to the other.
        const std::string key =
            OpenSsl(fmt::format("kdf -binary -keylen 16 -kdfopt digest:SHA256 -kdfopt 'pass:{}' "
                                "-kdfopt hexsalt:{} -kdfopt iter:5000 PBKDF2",
                                password, ToHex(salt)));
        return fmt::format("enc -aes-128-cbc -K {} -iv {}", ToHex(key), ToHex(vector));
    }
};

TEST_F(RecordsTest, OpenSslReadsOurRecordsAndWeReadItsOwn) {
    LocalSaveLoad::Save("Record", CacheWrapper{{{"ads", "سلام", 4102444800}}});
    const engine::DeviceInfo& device = engine::ThisDevice();
    const std::string facts = device.uniqueIdentifier + device.model + device.name + device.processorType +
                              device.graphicsDeviceName + Preferences().GetString("InstallationId");
    // A digest of 32 bytes makes 44 base64 characters, so the cut keeps the whole of it.
    const std::string password = OpenSsl("base64 -A", OpenSsl("dgst -sha256 -binary", facts)).substr(0, 44);

    const std::string ours = OpenSsl("base64 -d -A", Preferences().GetString("Record"));
    EXPECT_EQ(OpenSsl(CipherArguments(password, ours.substr(0, 16), ours.substr(16, 16)) + " -d", ours.substr(32)),
              R"({"items":[{"key":"ads","value":"سلام","timestamp":4102444800}]})");

    const std::string salt(16, 's');
    const std::string vector(16, 'v');
    const std::string theirs = OpenSsl(CipherArguments(password, salt, vector), R"({"key":"از بیرون"})");
    // Without -A the command breaks its lines after 64 characters, and these 64 bytes make 88, so
    // loading must accept a line break.
    Preferences().SetString("Record", OpenSsl("base64", salt + vector + theirs));
    EXPECT_EQ(LocalSaveLoad::Load<CacheEntry>("Record").key, "از بیرون");
}

TEST_F(RecordsTest, EveryRecordIsFreshAndDamagedOnesFail) {
    const std::string record = StringEncryption::EncryptString("", "password");
    const std::string bytes = engine::FromBase64(record);
    const std::string again = engine::FromBase64(StringEncryption::EncryptString("", "password"));
    // Empty text is padded to one block of 16 bytes; with salt and vector that makes 48 bytes, or
    // 64 characters.
    EXPECT_EQ(record.size(), 64u);
    EXPECT_NE(bytes.substr(0, 16), again.substr(0, 16));
    EXPECT_NE(bytes.substr(16, 16), again.substr(16, 16));
    EXPECT_EQ(StringEncryption::DecryptString(record, "password"), "");

    // 40 characters are 30 bytes, less than salt and vector; 60 are 45, which breaks the block.
    // The last one decrypts but is not UTF-8. The message is the same for each, so it does not
    // tell the cause.
    for (const std::string& damaged :
         {std::string(), record.substr(0, 40), record.substr(0, 60), record.substr(1), "!" + record.substr(1),
          "=" + record.substr(1), record + "====", StringEncryption::EncryptString("\xff", "password")}) {
        EXPECT_THAT([&] { StringEncryption::DecryptString(damaged, "password"); },
                    ThrowsMessage<engine::CryptographyError>(StrEq("Decryption failed")))
            << damaged;
    }
}

TEST_F(RecordsTest, ARecordOutlastsTheRunButNotTheDevice) {
    const auto load = [] { return LocalSaveLoad::Load("Record", CacheEntry{"default"}).key; };
    EXPECT_EQ(load(), "default");
    LocalSaveLoad::Save("Record", CacheEntry{"saved"});
    EXPECT_THAT(Preferences().GetString("InstallationId"), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(engine::ReadFile(Home() / "preferences.json"), AllOf(HasSubstr("Record"), Not(HasSubstr("saved"))));

    Restart();
    // The name is part of the password, so the record cannot be read under another one.
    engine::ThisDevice().name += " renamed";
    EXPECT_EQ(load(), "default");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to load data for key 'Record': ")));

    Restart();
    // With the old name back the record opens again, so the failed load must have left it in
    // place.
    EXPECT_EQ(load(), "saved");
}

}
}
