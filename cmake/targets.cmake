include(GoogleTest)

# tolmark_library(NAME [USES targets...] [PRIVATE targets...])
# A static library of every source below the calling folder. USES are the libraries that its headers show.
function(tolmark_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# tolmark_program(NAME [USES targets...])
# A program of every source below the calling folder.
function(tolmark_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# tolmark_tests(FOLDER [USES targets...])
# The test program of tests/FOLDER: engine/core gives engine_core_tests.
function(tolmark_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    string(REPLACE / _ prefix ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${prefix}_tests ${sources})
    target_link_libraries(${prefix}_tests PRIVATE test_support ${arg_USES})
    set(environment "")
    if(TOLMARK_SANITIZERS MATCHES address)
        # The software renderer's driver is unloaded with its window, and what the sanitizer keeps of the thread-local
        # blocks of an unloaded library goes stale: reading it for leaks at the exit can crash the sanitizer.
        set(environment ENVIRONMENT ASAN_OPTIONS=intercept_tls_get_addr=0)
    endif()
    gtest_discover_tests(${prefix}_tests
        TEST_PREFIX ${prefix}.
        NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600 ${environment})
endfunction()
