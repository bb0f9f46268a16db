#pragma once

namespace engine {

/// With the animation types, and the importers of ".png" and ".glb".
void RegisterRenderTypes();

}
