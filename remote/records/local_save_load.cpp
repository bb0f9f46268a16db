#include "remote/records/local_save_load.h"

#include "engine/core/world.h"
#include "engine/platform/device_info.h"
#include "engine/storage/cryptography.h"
#include "engine/storage/preferences.h"
#include "remote/records/string_encryption.h"

namespace Tolmark::Tools {
namespace {

using engine::Preferences;

struct RunSecrets {
    std::string deviceSpecificPassword;
};

std::string InstallationId() {
    constexpr std::string_view Key = "InstallationId";
    if (Preferences().GetString(Key).empty()) {
        Preferences().SetString(Key, engine::NewGuid());
        Preferences().Flush();
    }
    return Preferences().GetString(Key);
}

}

void LocalSaveLoad::WriteText(const std::string& key, std::string_view text) {
    Preferences().SetString(key, StringEncryption::EncryptString(text, DeviceSpecificPassword()));
    Preferences().Flush();
}

std::optional<std::string> LocalSaveLoad::ReadText(const std::string& key) {
    if (!Preferences().HasKey(key)) return std::nullopt;
    return StringEncryption::DecryptString(Preferences().GetString(key), DeviceSpecificPassword());
}

const std::string& LocalSaveLoad::DeviceSpecificPassword() {
    std::string& password = engine::Use<RunSecrets>().deviceSpecificPassword;
    if (password.empty()) password = GenerateDeviceSpecificPassword();
    return password;
}

std::string LocalSaveLoad::GenerateDeviceSpecificPassword() {
    const engine::DeviceInfo& device = engine::ThisDevice();
    return engine::ToBase64(engine::Sha256(device.uniqueIdentifier + device.model + device.name + device.processorType +
                                           device.graphicsDeviceName + InstallationId()));
}

}
