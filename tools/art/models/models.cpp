#include "tools/art/models/models.h"

namespace art {

void WriteModels(const std::filesystem::path&) {}

}
