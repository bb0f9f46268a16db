/*
 * Shares the leg lengths, so that model and clips agree where the feet are.
 */
#pragma once

#include <vector>

#include "tools/art/models/model.h"

namespace art {

inline constexpr float ThighLength = 0.4f;
inline constexpr float ShinLength = 0.38f;

std::vector<Clip> PlayerClips();

}
