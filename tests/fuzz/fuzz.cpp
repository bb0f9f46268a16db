/*
 * Connects a target's Check to libFuzzer and provides the property test and the error-counting
 * world that targets use. A broken property is thrown, so it arrives at the same handler as an
 * exception from the tested code, and the handler aborts to make libFuzzer record the input.
 */
#include "tests/fuzz/fuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace fuzz {

void Require(bool holds, const char* property) {
    if (!holds) throw std::logic_error(fmt::format("It does not hold that {}.", property));
}

Run::Run() {
    // Subscribing first lets errors from opening the storage count too.
    engine::MessageLogged().Add({this, &Run::Count});
    engine::Use<engine::Storage>().Open(Home());
}

Run::~Run() {
    engine::MessageLogged().Remove({this, &Run::Count});
}

int Run::TakeErrorCount() {
    return std::exchange(errorCount, 0);
}

void Run::Count(const engine::LogMessage& message) {
    if (message.IsError()) ++errorCount;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    try {
        fuzz::Check({reinterpret_cast<const char*>(bytes), size});
    } catch (const std::exception& failure) {
        // To standard output, because scripts/fuzz closes standard error on the game's log.
        std::printf("Finding: %s\n", failure.what());
        // abort does not flush the buffer, so the message would be lost.
        std::fflush(stdout);
        std::abort();
    }
    return 0;
}
