/*
 * Gathers the facts about the machine in one go, from the kernel's files, uname and SDL. A file
 * that is absent gives an empty text, which ends up as "Unknown" or as 0, so a fact that has a
 * second source can fall back on it.
 */
#include "engine/platform/device_info.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/world.h"

namespace engine {
namespace {

/// The first line of a system file; empty if there is none.
std::string FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    // Device tree texts end in a zero byte, which getline keeps. Without one, find gives npos and
    // the line stays whole.
    return line.substr(0, line.find('\0'));
}

/// The value of the first "key : value" line about the processor.
std::string ProcessorFact(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        const std::size_t colon = line.find(": ");
        // The key is matched as a prefix, so it must be long enough to tell its line from others:
        // "model" would also match "model name".
        if (line.starts_with(key) && colon != std::string::npos) return line.substr(colon + 2);
    }
    return {};
}

std::string FirstKnown(std::initializer_list<std::string> texts) {
    const auto* known = std::ranges::find_if(texts, [](const std::string& text) { return !text.empty(); });
    return known == texts.end() ? "Unknown" : *known;
}

// Empty text parses as 0, which callers take as unknown; "3600000" in kHz with a unit of 1000
// gives 3600 MHz.
int Scaled(const std::string& number, double unit) {
    return RoundToInt(std::strtod(number.c_str(), nullptr) / unit);
}

void ReadGraphics(DeviceInfo& device) {
    const std::string folder = "/sys/class/drm/renderD128/device/";
    const std::string driver = FirstLine(folder + "uevent");
    if (driver.empty()) {
        device.graphicsDeviceName = "Software renderer";
        return;
    }
    // If there is no '=', npos + 1 wraps to 0 and the whole line is kept.
    device.graphicsDeviceName = driver.substr(driver.find('=') + 1);

    // Few drivers tell; the others mostly share the system's memory.
    const int dedicated = Scaled(FirstLine(folder + "mem_info_vram_total"), 1 << 20);
    device.graphicsMemory = std::max(dedicated, device.systemMemory / 4);
}

}

DeviceInfo::DeviceInfo() {
    utsname system{};
    uname(&system);
    uniqueIdentifier = FirstKnown({FirstLine("/etc/machine-id"), FirstLine("/var/lib/dbus/machine-id")});
    name = system.nodename;
    model = FirstKnown({FirstLine("/sys/class/dmi/id/product_name"), FirstLine("/proc/device-tree/model")});
    const std::string_view platform = SDL_GetPlatform();
    type = platform == "Android" || platform == "iOS" ? "Handheld" : "Desktop";
    operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    systemMemory = SDL_GetSystemRAM();

    processorType = FirstKnown({ProcessorFact("model name"), system.machine});
    processorCount = SDL_GetCPUCount();
    processorFrequency = Scaled(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), 1000);
    if (processorFrequency == 0) processorFrequency = Scaled(ProcessorFact("cpu MHz"), 1);

    // Must follow the reading of systemMemory, a quarter of which is the least graphics memory
    // reported for a device with a driver.
    ReadGraphics(*this);
}

DeviceInfo& ThisDevice() {
    return Use<DeviceInfo>();
}

}
