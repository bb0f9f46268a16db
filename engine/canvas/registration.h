/*
 * Declares the call that registers the canvas types and, with them, the render types.
 */
#pragma once

namespace engine {

void RegisterCanvasTypes();

}
