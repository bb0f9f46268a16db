/*
 * Declares the call that registers the control types and the types they build on.
 */
#pragma once

void RegisterControlTypes();
