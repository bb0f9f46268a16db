/*
 * Turns slider values into object scales and the time scale. After a delay, SetUp attaches the
 * listeners and finds the car, the helicopter and the character, whose sliders act on them
 * directly. The sliders for the three tagged kinds only record a size, which DelayedSizeUpdate
 * then applies to every object with the tag.
 */
#include "game/panels/god_ui.h"

#include "vehicles/damage/advanced_vehicle_damage.h"
#include "vehicles/helicopter/helicopter_controller.h"
#include "world/helpers/standing.h"

namespace Logic::Game {
namespace {

constexpr float SetUpDelay = 3;
constexpr float SizeUpdateInterval = 1;

void Resize(const engine::Ref<engine::SceneObject>& object, float size) {
    if (object) object->GetTransform().SetLocalScale(engine::Vector3(size));
}

// Compares squared lengths, so the limit of 1e-10 stands for a difference of 0.00001. Going from 1
// to 1.5 on each axis gives 0.75 and resizes; an unchanged choice returns before the search by
// tag. The size reaches the objects that have the tag at that moment, and later ones wait for the
// next change.
void ResizeTagged(std::string_view tag, engine::Vector3 chosen, engine::Vector3& applied) {
    if (engine::SquaredLength(chosen - applied) < 1e-10f) return;
    for (const auto& object : engine::FindAllTagged(tag)) object->GetTransform().SetLocalScale(chosen);
    applied = chosen;
}

}

void GodUI::Describe(engine::TypeBuilder<GodUI>& type) {
    type.Field("characterSizeSlider", &GodUI::characterSizeSlider)
        .Field("zibSizeSlider", &GodUI::zibSizeSlider)
        .Field("oskelSizeSlider", &GodUI::oskelSizeSlider)
        .Field("gorbleSizeSlider", &GodUI::gorbleSizeSlider)
        .Field("carSizeSlider", &GodUI::carSizeSlider)
        .Field("helicopterSizeSlider", &GodUI::helicopterSizeSlider)
        .Field("timeScaleSlider", &GodUI::timeScaleSlider)
        .Field("groundLayers", &GodUI::groundLayers)
        .State("zibSizes", &GodUI::zibSizes)
        .State("oskelSizes", &GodUI::oskelSizes)
        .State("gorbleSizes", &GodUI::gorbleSizes)
        .State("previousZibSizes", &GodUI::previousZibSizes)
        .State("previousOskelSizes", &GodUI::previousOskelSizes)
        .State("previousGorbleSizes", &GodUI::previousGorbleSizes)
        .State("helicopter", &GodUI::helicopter)
        .State("car", &GodUI::car)
        .State("character", &GodUI::character)
        .Method("FindHeli", &GodUI::FindHeli);
}

// The slider takes over the running time scale, not the other way round, and is set silently so
// that this does not count as a change by the player.
void GodUI::OnFirstFrame() {
    // The time scale outlasts the scene, so a restart finds it as it was set.
    if (timeScaleSlider) timeScaleSlider->SetValueSilently(engine::Time().Scale());
    StartRoutine(SetUp());
}

engine::Routine GodUI::SetUp() {
    co_await engine::Seconds(SetUpDelay);
    StartRoutine(DelayedSizeUpdate());

    characterSizeSlider->onValueChanged.AddListener({this, &GodUI::OnCharacterSizeChanged});
    zibSizeSlider->onValueChanged.AddListener({this, &GodUI::OnZibSizeChangedValue});
    oskelSizeSlider->onValueChanged.AddListener({this, &GodUI::OnOskelSizeChangedValue});
    gorbleSizeSlider->onValueChanged.AddListener({this, &GodUI::OnGorbleSizeChangedValue});
    carSizeSlider->onValueChanged.AddListener({this, &GodUI::OnCarSizeChanged});
    helicopterSizeSlider->onValueChanged.AddListener({this, &GodUI::OnHelicopterSizeChanged});
    timeScaleSlider->onValueChanged.AddListener({this, &GodUI::OnTimeScaleChanged});

    FindHeli();
    // Inactive objects count too, so a car that is switched off at this moment is still found.
    // With none, `car` is null and its slider does nothing.
    const auto damage = engine::FindFirst<Vehicle::Damage::AdvancedVehicleDamage>(engine::Search::IncludeInactive);
    car = damage ? &damage->Owner() : nullptr;
    character = engine::FindTagged("Player");
}

// Holds on to one helicopter, the first found, until it is called again. It takes the root above
// the controller, so that the whole helicopter is scaled and not just the part that carries the
// controller.
void GodUI::FindHeli() {
    const auto controller =
        engine::FindFirst<Vehicle::Helicopter::HelicopterController>(engine::Search::IncludeInactive);
    helicopter = controller ? &controller->Owner().Root() : nullptr;
}

// Dragging a slider can change a size many times in a second; here that costs at most one search
// by tag for each kind.
engine::Routine GodUI::DelayedSizeUpdate() {
    for (;;) {
        co_await engine::Seconds(SizeUpdateInterval);
        ResizeTagged("Zib", zibSizes, previousZibSizes);
        ResizeTagged("Oskel", oskelSizes, previousOskelSizes);
        ResizeTagged("Gorble", gorbleSizes, previousGorbleSizes);
    }
}

// The character is scaled as it stands, without the ground layers that the vehicles' handlers pass
// on.
void GodUI::OnCharacterSizeChanged(float size) const {
    Resize(character, size);
}

// A vehicle grows about its origin, which lies low in it: upright, its wheels or skids would sink into the ground, on
// its roof its cabin would, and on a hillside its ends would reach into the slope.
void GodUI::OnCarSizeChanged(float size) const {
    if (car) Global::Resize(*car, engine::Vector3(size), groundLayers);
}

void GodUI::OnHelicopterSizeChanged(float size) const {
    if (helicopter) Global::Resize(*helicopter, engine::Vector3(size), groundLayers);
}

}
