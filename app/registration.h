#pragma once

namespace app {

/// The key of the scene that the game starts on.
constexpr const char* FirstScene = "Boot";

/// Makes every component, asset type and importer of the game known.
void RegisterAllTypes();

}
