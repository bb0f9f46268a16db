#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace Tolmark::Core {

class ICoroutineCommand {
public:
    virtual ~ICoroutineCommand() = default;

    /// Also serves to redo.
    virtual engine::Routine ExecuteCoroutine() = 0;
    virtual engine::Routine UndoCoroutine() = 0;
};

/// Runs commands that take several frames, and keeps their undo and redo history. While a command runs it is on
/// neither stack, and it stays so if it is stopped.
class CoroutineCommandInvoker final : public engine::Component {
public:
    using Command = std::shared_ptr<ICoroutineCommand>;

    engine::Routine ExecuteCommandCoroutine(Command command);
    engine::Routine UndoLastCommandCoroutine();
    engine::Routine RedoLastCommandCoroutine();

    bool CanUndo() const { return !undoStack.empty(); }
    bool CanRedo() const { return !redoStack.empty(); }
    Command PeekUndo() const { return CanUndo() ? undoStack.back() : nullptr; }
    Command PeekRedo() const { return CanRedo() ? redoStack.back() : nullptr; }
    void ClearHistory();

private:
    using Step = engine::Routine (ICoroutineCommand::*)();
    using Stack = std::vector<Command> CoroutineCommandInvoker::*;

    // These hold the invoker by reference, since any component may run them, also after the invoker's end.
    static engine::Routine Execute(engine::Ref<CoroutineCommandInvoker> invoker, Command command);
    static engine::Routine MoveTop(engine::Ref<CoroutineCommandInvoker> invoker, Stack from, Step step, Stack to);
    /// Keeps the command alive for as long as its routine runs.
    static engine::Routine RunStep(Command command, Step step);

    std::vector<Command> undoStack;
    std::vector<Command> redoStack;
};

}
