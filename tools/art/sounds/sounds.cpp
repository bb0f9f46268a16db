#include "tools/art/sounds/sounds.h"

namespace art {

void WriteSounds(const std::filesystem::path&) {}

}
