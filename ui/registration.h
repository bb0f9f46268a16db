/*
 * Declares the one call that registers the UI, audio and motion types.
 */
#pragma once

void RegisterUiTypes();
