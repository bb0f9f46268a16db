// Opens the speakers as the game does, and quits.
#include "engine/audio/mixer.h"
#include "engine/core/world.h"

int main() {
    const engine::World world(1);
    engine::Use<engine::Mixer>().OpenSpeakers();
}
