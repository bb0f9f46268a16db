#pragma once

#include "tools/art/models/model.h"

namespace art {

// All of them stand on the origin and face forward.

/// 2 m tall, with the clips idle, walk, sprint, crouch, crouch_walk, jump, fall and dance.
Model Player();

/// A proud aubergine with a moustache, 1.8 m tall.
Model Zib();
/// A bird that has forgotten what it came for, 1.7 m tall.
Model Oskel();
/// A round, three-eyed glutton, 1.3 m tall.
Model Gorble();

}
