set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(TOLMARK_SANITIZERS "" CACHE STRING "The value of -fsanitize, empty for none")

# Without contraction, x86-64 and ARM round alike.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror -ffp-contract=off)

if(TOLMARK_SANITIZERS)
    add_compile_options(-fsanitize=${TOLMARK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TOLMARK_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # The instrumentation makes g++ see faults that are not there.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 warns wrongly about plain std::string concatenation (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

find_program(LLD ld.lld)
if(LLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=lld)
endif()
add_link_options(-Wl,--as-needed)
