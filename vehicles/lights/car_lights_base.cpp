/*
 * Fades and blinks groups of lamps by painting their materials frame by frame. The extra objects
 * switch at once, while the colours follow a Fade record that Begin fills and Advance moves on.
 * FadeLights and BlinkLights keep that record inside their routine; RestartFade uses one owned by
 * its caller, so a running fade can be turned round in place.
 */
#include "vehicles/lights/car_lights_base.h"

#include <algorithm>

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

void CarLightsBase::Describe(engine::TypeBuilder<CarLightsBase>& type) {
    type.Field("speed", &CarLightsBase::speed)
        .Field("carLightObjects", &CarLightsBase::carLightObjects)
        .Method("ResetLights", &CarLightsBase::ResetLights);
}

Lamps CarLightsBase::GetLights(LightType type, LightSide side) const {
    Lamps found;
    for (const CarLightObject& lamp : carLightObjects) {
        // A search for Front also finds a front left lamp, but a search for Front and Left
        // together passes over one marked only Front.
        if (lamp.lightType == type && engine::HasAll(lamp.side, side)) found.push_back(lamp);
    }
    return found;
}

void CarLightsBase::ToggleExtraObjects(const Lamps& lamps, bool on) {
    for (const CarLightObject& lamp : lamps) {
        for (const auto& object : lamp.extraObjects) {
            if (object) object->SetActive(on);
        }
    }
}

void CarLightsBase::ResetLights() {
    ToggleExtraObjects(carLightObjects, false);
    for (const CarLightObject& lamp : carLightObjects) {
        if (lamp.renderer) lamp.Paint(lamp.offColor);
    }
}

// The lamps are taken by value because the routine outlives the call that starts it.
engine::Routine CarLightsBase::FadeLights(bool fadeIn, Lamps lamps) {
    ToggleExtraObjects(lamps, fadeIn);
    if (!CanPaint(lamps)) co_return;
    Fade fade;
    Begin(fade, fadeIn, lamps);
    co_await Finish(fade, lamps);
}

engine::Routine CarLightsBase::FadeLights(bool fadeIn, LightType type, LightSide side) {
    return FadeLights(fadeIn, GetLights(type, side));
}

engine::Routine CarLightsBase::BlinkLights(Lamps lamps) {
    ToggleExtraObjects(lamps, true);
    if (!CanPaint(lamps)) co_return;
    Fade fade;
    Begin(fade, true, lamps);
    for (;;) {
        co_await engine::NextFrame();
        if (fade.progress < 1) {
            Advance(fade, lamps);
        } else {
            // Each direction takes 1 / speed seconds, and the blinking goes on until the routine
            // is stopped.
            Begin(fade, !fade.fadeIn, lamps);
        }
    }
}

engine::Routine CarLightsBase::BlinkLights(LightType type, LightSide side) {
    return BlinkLights(GetLights(type, side));
}

void CarLightsBase::Replace(engine::RoutineHandle& running, engine::Routine next) {
    // Stopping first keeps two routines from painting the same lamps. If the owner is inactive,
    // the new one is not started.
    running.Stop();
    if (Owner().IsActiveInHierarchy()) running = StartRoutine(std::move(next));
}

void CarLightsBase::RestartFade(engine::RoutineHandle& routine, Fade& fade, bool fadeIn, const Lamps& lamps) {
    ToggleExtraObjects(lamps, fadeIn);
    if (!CanPaint(lamps)) return routine.Stop();
    Begin(fade, fadeIn, lamps);
    // Finish keeps references to the fade and the lamps, so both must outlive the routine. One
    // already running picks up the restarted fade by itself.
    if (!routine.IsRunning()) Replace(routine, Finish(fade, lamps));
}

bool CarLightsBase::CanPaint(const Lamps& lamps) {
    // One missing renderer rules out the whole group; an empty group passes.
    if (std::ranges::all_of(lamps, [](const CarLightObject& lamp) { return bool(lamp.renderer); })) return true;
    engine::LogWarning("Renderer was null");
    return false;
}

void CarLightsBase::Begin(Fade& fade, bool fadeIn, const Lamps& lamps) const {
    fade.startColors.clear();
    // Starting from the present colours lets a fade interrupted halfway reverse without a jump.
    for (const CarLightObject& lamp : lamps) fade.startColors.push_back(lamp.CurrentColor());
    fade.fadeIn = fadeIn;
    fade.progress = 0;
    Advance(fade, lamps);
}

void CarLightsBase::Advance(Fade& fade, const Lamps& lamps) const {
    fade.frame = engine::Time().FrameCount();
    fade.progress += engine::Time().Delta() * speed;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const engine::Color target = fade.fadeIn ? lamps[i].onColor : lamps[i].offColor;
        // At speed 4 and 0.02 s a frame, progress grows by 0.08 and ends at 1.04 on the 13th step,
        // where the exact target is painted instead of a colour beyond it.
        lamps[i].Paint(fade.progress < 1 ? engine::Lerp(fade.startColors.at(i), target, fade.progress) : target);
    }
}

engine::Routine CarLightsBase::Finish(Fade& fade, const Lamps& lamps) {
    for (;;) {
        co_await engine::NextFrame();
        if (fade.progress >= 1) co_return;
        // Begin has already advanced the fade in the frame of a restart; the test prevents a
        // second step in that frame.
        if (fade.frame != engine::Time().FrameCount()) Advance(fade, lamps);
    }
}

}
