#pragma once

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/rect_transform.h"
#include "foundation/factories/factories.h"

namespace Logic::UI::Car {

/// The car's gauge, which it has a factory make. Values that come before the gauge is there show with the next one.
class CarStatusUI final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarStatusUI>& type);

    void SetRPM(float value);
    /// In km/h.
    void SetSpeed(float value);
    /// 0 is reverse.
    void SetGear(int value);

    const engine::Ref<Data::Global::StringVariable>& CarUIId() const { return carUIId; }
    /// Replaces the gauge with one of that template.
    void SetCarUIId(engine::Ref<Data::Global::StringVariable> value);

    /// Makes the gauge if there is none, and finds its parts.
    engine::Task<> UpdateReferences();
    void DeleteElement();

private:
    void OnCreate() override { UpdateReferences(); }
    void Redraw() const;

    float minAngle = 0;  ///< Of the needle at 0 rpm, in degrees.
    float maxAngle = 0;  ///< At `maxRPM`; beyond that the needle turns on.
    float maxRPM = 0;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<Factory::UIFactory> factory;
    engine::Ref<Data::Global::StringVariable> carUIId;
    Global::IdentityKey speedTextId, rpmNeedleId, gearTextId;

    engine::Ref<UIReference> element;
    engine::Ref<engine::RectTransform> rpmNeedle;
    engine::Ref<engine::Text> speedText, gearText;
    float rpm = 0;
    float speed = 0;
    int gear = 1;
};

}
