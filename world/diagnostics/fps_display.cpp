/*
 * Averages the frame rate over short periods and draws it in a window. OnFrame adds up the frames'
 * rates, a routine turns the sum into text and colour every frequency seconds, and OnAfterFrame
 * draws the latest result.
 */
#include "world/diagnostics/fps_display.h"

#include "engine/core/number_text.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace {

constexpr engine::Color Green{0, 1, 0, 1};
constexpr engine::Color Red{1, 0, 0, 1};
constexpr engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};

}

void FPSDisplay::Describe(engine::TypeBuilder<FPSDisplay>& type) {
    type.Field("startRect", &FPSDisplay::startRect)
        .Field("updateColor", &FPSDisplay::updateColor)
        .Field("allowDrag", &FPSDisplay::allowDrag)
        .Field("frequency", &FPSDisplay::frequency)
        .Field("nbDecimal", &FPSDisplay::nbDecimal)
        .State("accum", &FPSDisplay::accum)
        .State("frames", &FPSDisplay::frames)
        .State("color", &FPSDisplay::color)
        .State("sFPS", &FPSDisplay::sFPS)
        .State("fps", &FPSDisplay::fps);
}

void FPSDisplay::OnFrame(float dt) {
    if (dt <= 0) return;
    ++frames;
    // dt is scaled time, so the scale is divided out: at scale 0.5, a dt of 0.01 is 50 frames a
    // second.
    accum += engine::Time().Scale() / dt;
}

engine::Routine FPSDisplay::KeepRefreshing() {
    for (;;) {
        // Without a counted frame the average would divide by zero.
        if (frames > 0) Refresh();
        co_await engine::Seconds(frequency);
    }
}

void FPSDisplay::Refresh() {
    fps = accum / static_cast<float>(frames);
    sFPS = engine::FormatFixed(fps, std::clamp(nbDecimal, 0, 10));
    color = fps >= 30 ? Green : fps > 10 ? Red : Yellow;
    accum = 0;
    frames = 0;
}

void FPSDisplay::OnAfterFrame(float) {
    style.color = updateColor ? color : engine::White;
    style.isDraggable = allowDrag;
    // Kept, so that a dragged window stays where it was put.
    startRect = engine::Use<engine::ImmediateWindows>().Draw(0, startRect, sFPS, style);
}
