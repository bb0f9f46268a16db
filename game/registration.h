/*
 * Declares the one call that registers the vehicle and game types.
 */
#pragma once

void RegisterGameTypes();
