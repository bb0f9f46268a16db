/*
 * Measures the cost of a canvas whose buttons stand still while one label gets a new number each
 * frame, and counts the allocations. The buttons are built once, a warm-up shows each number, and
 * the same lambda is then timed.
 */
#include <charconv>

#include "bench/allocations.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/registration.h"
#include "engine/core/world.h"
#include "engine/render/overlay.h"

namespace {

using namespace engine;

/// A frame of 40 labelled buttons, one of which counts, from input to finished triangles.
void CanvasFrame(benchmark::State& state) {
    RegisterCanvasTypes();
    World world;
    RectTransform& canvas = CreateRectObject("Canvas", nullptr);
    canvas.Owner().AddComponent<Canvas>();
    Ref<Text> label;
    for (int i = 0; i < 40; ++i) {
        SceneObject& button = Instantiate(*Assets().Load<Template>("templates/ui/button"), canvas);
        // Five columns 250 apart and eight rows 80 apart, centred on the canvas: button 7 has
        // column 2 and row 1, so it goes to (0, -200).
        RectTransform::Find(button)->SetAnchoredPosition({i % 5 * 250 - 500, i / 5 * 80 - 280});
        // Overwritten on each pass, so the last button's label is the one that counts.
        label = button.GetComponentInChildren<Text>();
        label->SetText("راه‌اندازی دوباره");
    }

    int count = 0;
    const auto runFrame = [&] {
        char digits[8];
        label->SetText({digits, std::to_chars(digits, std::end(digits), ++count % 300).ptr});
        world.RunFrame(0.02);
        Use<Overlay>().Gather();
    };
    while (count < 300) runFrame();
    state.counters["batches"] = static_cast<double>(Use<Overlay>().Batches().size());
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) runFrame();
}
BENCHMARK(CanvasFrame);

}
