/*
 * The one call that registers the physics, world and vehicle types.
 */
#pragma once

void RegisterVehicleTypes();
