/*
 * Declares the single call that registers the world's types with the engine.
 */
#pragma once

void RegisterWorldTypes();
