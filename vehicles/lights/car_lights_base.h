#pragma once

#include <cstdint>

#include "vehicles/lights/car_light_object.h"

namespace Logic::Vehicle::Car {

/// A car's lamps, and the routines that fade and blink them. A routine whose lamps lack a renderer switches their
/// extra objects, warns and ends.
class CarLightsBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarLightsBase>& type);

    const Lamps& CarLightObjects() const { return carLightObjects; }
    /// The lamps of that type that have every flag of the side.
    Lamps GetLights(LightType type, LightSide side) const;
    static void ToggleExtraObjects(const Lamps& lamps, bool on);
    /// Shows every lamp as off. Running routines go on.
    virtual void ResetLights();

    engine::Routine FadeLights(bool fadeIn, Lamps lamps);
    engine::Routine FadeLights(bool fadeIn, LightType type, LightSide side);
    /// Never ends. The extra objects stay active throughout.
    engine::Routine BlinkLights(Lamps lamps);
    engine::Routine BlinkLights(LightType type, LightSide side);

protected:
    /// Where a fade of some lamps stands.
    struct Fade {
        std::vector<engine::Color> startColors;
        bool fadeIn = false;
        float progress = 0;       ///< It is over from 1 on.
        std::uint64_t frame = 0;  ///< In which it last advanced.
    };

    virtual void CacheLights() = 0;

    /// On an inactive object, whose car may still report that it stops, nothing is started.
    void Replace(engine::RoutineHandle& running, engine::Routine next);
    /// The same as replacing the routine with `FadeLights`, but a running routine is used again, so that a call
    /// in every step allocates nothing. The lamps and the fade must be members of this component.
    void RestartFade(engine::RoutineHandle& routine, Fade& fade, bool fadeIn, const Lamps& lamps);

private:
    static bool CanPaint(const Lamps& lamps);
    /// Starts from the lamps' present colours, and advances once.
    void Begin(Fade& fade, bool fadeIn, const Lamps& lamps) const;
    void Advance(Fade& fade, const Lamps& lamps) const;
    /// Ends a frame after the target was written.
    engine::Routine Finish(Fade& fade, const Lamps& lamps);

    float speed = 4;  ///< Fades a second.
    Lamps carLightObjects;
};

}
