/*
 * Hands the game's managers, panels and HUD classes to the engine's type registration, after the
 * vehicle types have gone through their own function, so one call covers both groups.
 */
#include "game/registration.h"

#include "game/game_manager.h"
#include "game/hud/car_status_ui.h"
#include "game/hud/car_steering_ui_modifier.h"
#include "game/language_preference.h"
#include "game/panels/error.h"
#include "game/panels/god_ui.h"
#include "game/panels/in_game_ui.h"
#include "game/panels/tune_ui.h"
#include "vehicles/registration.h"

void RegisterGameTypes() {
    RegisterVehicleTypes();

    using namespace Logic;
    engine::RegisterTypes<Game::GameManager, Game::GodUI, Game::TuneUI, Game::LanguagePreference, UI::Error,
                          UI::InGameUI, UI::Car::CarStatusUI, UI::Car::CarSteeringUIModifier>();
}
