#pragma once

namespace engine {

/// With the importers of ".wav" and ".ogg".
void RegisterAudioTypes();

}
