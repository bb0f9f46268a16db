/*
 * Runs commands as engine routines and keeps the history as two stacks whose last element is the
 * newest. A new command goes onto the undo stack and empties the redo stack, while undo and redo
 * are one and the same move in opposite directions. A command reaches its target stack only once
 * its routine has ended.
 */
#include "foundation/commands/coroutine_command_invoker.h"

namespace Tolmark::Core {

using Invoker = CoroutineCommandInvoker;

engine::Routine Invoker::ExecuteCommandCoroutine(Command command) {
    return Execute(this, std::move(command));
}

engine::Routine Invoker::UndoLastCommandCoroutine() {
    return MoveTop(this, &Invoker::undoStack, &ICoroutineCommand::UndoCoroutine, &Invoker::redoStack);
}

engine::Routine Invoker::RedoLastCommandCoroutine() {
    return MoveTop(this, &Invoker::redoStack, &ICoroutineCommand::ExecuteCoroutine, &Invoker::undoStack);
}

void Invoker::ClearHistory() {
    undoStack.clear();
    redoStack.clear();
}

engine::Routine Invoker::Execute(engine::Ref<Invoker> invoker, Command command) {
    if (!command) throw engine::ArgumentNullError("command");
    const engine::RoutineHandle running = invoker->StartRoutine(RunStep(command, &ICoroutineCommand::ExecuteCoroutine));
    co_await running;
    invoker->undoStack.push_back(command);
    invoker->redoStack.clear();
}

engine::Routine Invoker::MoveTop(engine::Ref<Invoker> invoker, Stack from, Step step, Stack to) {
    std::vector<Command>& source = *invoker.*from;
    if (source.empty()) co_return;
    const Command command = std::move(source.back());
    // Popped before the routine starts, so a second undo begun meanwhile takes the next older
    // command: with A and B on the stack, the first takes B and the second A.
    source.pop_back();

    const engine::RoutineHandle running = invoker->StartRoutine(RunStep(command, step));
    co_await running;
    (*invoker.*to).push_back(command);
}

engine::Routine Invoker::RunStep(Command command, Step step) {
    engine::Routine routine = (*command.*step)();
    co_await routine;
}

}
