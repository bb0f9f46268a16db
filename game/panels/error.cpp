/*
 * Shows one message at a time on a panel, and hides it again after a set time through a routine
 * that each new message restarts.
 */
#include "game/panels/error.h"

namespace Logic::UI {

void Error::Describe(engine::TypeBuilder<Error>& type) {
    type.Base<Singleton>()
        .Field("errorPanel", &Error::errorPanel)
        .Field("errorText", &Error::errorText)
        .Field("closeButtons", &Error::closeButtons)
        .Field("displayDuration", &Error::displayDuration)
        .Property("CanSkipError", &Error::CanSkipError, &Error::SetCanSkipError)
        .Method("ShowErrorText", &Error::ShowErrorText);
}

void Error::ShowErrorText(const std::string& message) {
    for (const auto& button : closeButtons) button->SetEnabled(canSkipError);
    // Ends the wait of the message before. With a duration of 2, a message that comes 1.5 seconds
    // after another would otherwise be hidden by the older routine after half a second.
    StopAllRoutines();
    StartRoutine(Show(message));
}

engine::Routine Error::Show(std::string message) {
    errorText->SetText(message);
    errorPanel->SetActive(true);
    co_await engine::Seconds(displayDuration);
    errorPanel->SetActive(false);
}

}
