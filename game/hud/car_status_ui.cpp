/*
 * Each setter stores its value and redraws the gauge at once if there is one. The gauge comes from
 * the factory through an awaited call, so until it arrives the setters only record their values.
 * UpdateReferences looks up the needle and the two texts by their ids, and Redraw leaves out
 * whichever was not found.
 */
#include "game/hud/car_status_ui.h"

namespace Logic::UI::Car {

void CarStatusUI::Describe(engine::TypeBuilder<CarStatusUI>& type) {
    type.Field("minAngle", &CarStatusUI::minAngle)
        .Field("maxAngle", &CarStatusUI::maxAngle)
        .Field("maxRPM", &CarStatusUI::maxRPM)
        .Field("spawnPoint", &CarStatusUI::spawnPoint)
        .Field("factory", &CarStatusUI::factory)
        .Field("carUIId", &CarStatusUI::carUIId)
        .Field("speedTextId", &CarStatusUI::speedTextId)
        .Field("rpmNeedleId", &CarStatusUI::rpmNeedleId)
        .Field("gearTextId", &CarStatusUI::gearTextId)
        .State("element", &CarStatusUI::element)
        .State("rpmNeedle", &CarStatusUI::rpmNeedle)
        .State("speedText", &CarStatusUI::speedText)
        .State("gearText", &CarStatusUI::gearText)
        .State("rpm", &CarStatusUI::rpm)
        .State("speed", &CarStatusUI::speed)
        .State("gear", &CarStatusUI::gear)
        .Method("RPM", &CarStatusUI::SetRPM)
        .Method("Speed", &CarStatusUI::SetSpeed)
        .Method("Gear", &CarStatusUI::SetGear)
        .Method("CarUIId", &CarStatusUI::SetCarUIId)
        .Method("UpdateReferences", &CarStatusUI::UpdateReferences)
        .Method("DeleteElement", &CarStatusUI::DeleteElement);
}

void CarStatusUI::SetRPM(float value) {
    rpm = value;
    Redraw();
}

void CarStatusUI::SetSpeed(float value) {
    speed = value;
    Redraw();
}

void CarStatusUI::SetGear(int value) {
    gear = value;
    Redraw();
}

// The old gauge must go before the id changes, since DeleteElement destroys by the id held at that
// moment. It also clears `element`, without which UpdateReferences would return at once.
void CarStatusUI::SetCarUIId(engine::Ref<Data::Global::StringVariable> value) {
    if (element) DeleteElement();
    carUIId = value;
    UpdateReferences();
}

engine::Task<> CarStatusUI::UpdateReferences() {
    if (element) co_return;
    const auto creation = factory->CreateElement(carUIId->value, spawnPoint);
    element = co_await creation;
    if (!element) co_return;
    rpmNeedle = element->GetUIComponent<engine::RectTransform>(rpmNeedleId);
    speedText = element->GetUIComponent<engine::Text>(speedTextId);
    gearText = element->GetUIComponent<engine::Text>(gearTextId);
}

void CarStatusUI::DeleteElement() {
    factory->DestroyAllElements(carUIId->value);
    element = nullptr;
    rpmNeedle = nullptr;
    speedText = gearText = nullptr;
}

void CarStatusUI::Redraw() const {
    if (!element) return;
    if (speedText) speedText->SetText(std::to_string(engine::RoundToInt(speed)));
    if (gearText) gearText->SetText(gear == 0 ? "R" : std::to_string(gear));
    if (rpmNeedle) {
        // With a minAngle of 120, a maxAngle of -120 and a maxRPM of 8000, 2000 rpm gives 120 +
        // 0.25 * -240 = 60 degrees. maxRPM is the divisor, so it must be set to something other
        // than 0.
        const float angle = minAngle + rpm / maxRPM * (maxAngle - minAngle);
        rpmNeedle->SetLocalRotation(engine::AngleAxis(angle, engine::WorldForward));
    }
}

}
