#pragma once

namespace engine {

/// A part of the engine that takes part in the frame. The world makes each one when it is first used (see `Use`).
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Lower runs first within each hook; equal ones run in the order in which they were made.
    virtual int Order() const { return 0; }

    /// Before any component: input.
    virtual void OnFrameStart() {}
    /// After the components' fixed step: physics, then contacts.
    virtual void OnFixedStep(float /*dt*/) {}
    /// After the components' frame calls and before routines and tasks: loading, transfers, animation.
    virtual void OnFrame(float /*dt*/) {}
    /// After destruction: layout, sound.
    virtual void OnFrameEnd() {}
    /// After the last scene is gone, while every system still stands.
    virtual void OnShutDown() {}
};

}
