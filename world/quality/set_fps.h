#pragma once

#include "foundation/singletons/singleton.h"

namespace Logic::Quality {

/// Sets the target frame rate before its first frame. The quality tier sets it too; the later of the two holds.
class SetFPS final : public Global::Singleton<SetFPS> {
public:
    static void Describe(engine::TypeBuilder<SetFPS>& type) {
        type.Field("targetFPS", &SetFPS::targetFPS, &SetFPS::SetTargetFPS).Method("TargetFPS", &SetFPS::SetTargetFPS);
    }

    int TargetFPS() const { return targetFPS; }
    void SetTargetFPS(int value) {
        targetFPS = value;
        engine::Time().SetTargetFrameRate(targetFPS);
    }

private:
    void OnFirstFrame() override { SetTargetFPS(targetFPS); }

    int targetFPS = 240;
};

}
