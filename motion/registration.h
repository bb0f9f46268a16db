/*
 * Declares the call that registers the motion types together with the canvas and foundation types.
 */
#pragma once

void RegisterMotionTypes();
