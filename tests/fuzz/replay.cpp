/*
 * Passes each named file to the target's Check without the fuzzer; a failure escapes uncaught and
 * ends the process.
 */
#include <cstdio>
#include <span>

#include "tests/fuzz/fuzz.h"

int main(int count, char** arguments) {
    for (const char* file : std::span(arguments, count).subspan(1)) {
        std::fprintf(stderr, "Replaying %s\n", file);
        fuzz::Check(engine::ReadFile(file));
    }
    return count > 1 ? 0 : 1;
}
