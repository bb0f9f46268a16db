#pragma once

#include <string>

#include "engine/canvas/immediate_windows.h"
#include "engine/core/component.h"

/// A small window with the frame rate, coloured by it. At time scale 0 it keeps showing its last reading.
class FPSDisplay final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FPSDisplay>& type);

    float GetFps() const { return fps; }

private:
    void OnFirstFrame() override { StartRoutine(KeepRefreshing()); }
    void OnFrame(float dt) override;
    void OnAfterFrame(float dt) override;

    engine::Routine KeepRefreshing();
    void Refresh();

    engine::Rect startRect{10, 10, 220, 90};  ///< Units of the screen UI, from the top left.
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;  ///< Seconds between readings.
    int nbDecimal = 1;

    float accum = 0;  ///< The sum of the frames' rates since the last reading.
    int frames = 0;
    engine::Color color = engine::White;
    std::string sFPS;
    engine::WindowStyle style{.fontSize = 25};
    float fps = 0;
};
