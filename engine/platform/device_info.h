#pragma once

#include <string>

namespace engine {

/// Facts about the machine. Stored records are bound to its names, so none of them comes from a graphics driver, whose
/// texts change with every update.
struct DeviceInfo {
    /// Asks the system.
    DeviceInfo();

    std::string uniqueIdentifier;  ///< Confidential: never log or send it.
    std::string name;
    std::string model;
    std::string type;  ///< "Desktop" or "Handheld".
    std::string operatingSystem;
    int systemMemory = 0;  ///< MB.

    std::string processorType;
    int processorCount = 0;
    int processorFrequency = 0;  ///< MHz; 0 if unknown.

    std::string graphicsDeviceName;
    int graphicsMemory = 0;  ///< MB; 0 where the processor does the drawing.

    // What the renderer asks of every device.
    std::string graphicsApi = "OpenGLES3";
    int graphicsShaderLevel = 30;
    int renderTargetCount = 4;
};

/// The running world's; a test may change it.
DeviceInfo& ThisDevice();

}
