# SKYVARNA_SANITIZE: builds everything with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every error stops the program at once, so a test fails on the first fault instead of
# printing a report and passing. The runtime options are compiled into each test.
option(SKYVARNA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(SKYVARNA_SANITIZE)
    set(flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    # -O1, as the sanitizers advise, and line tables for their reports' stack traces
    # (-g1): the tree compiles in two thirds of the CPU time of -O2 -g, and still shows
    # each fault's file and line.
    add_compile_options(${flags} -fno-omit-frame-pointer -O1 -g1)
    add_link_options(${flags})
    # GCC's flow analysis reads the sanitizers' instrumentation as paths on which a value
    # is unset: libstdc++'s <regex> then warns inside std::function. Only this build does.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()

# SKYVARNA_BUILD_FUZZ: the fuzzers need clang; everything they link is instrumented for
# libFuzzer's coverage and runs under both sanitizers.
option(SKYVARNA_BUILD_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(SKYVARNA_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzzers need clang: configure with CXX=clang++")
    endif()
    if(NOT SKYVARNA_SANITIZE)
        message(FATAL_ERROR "The fuzzers run under the sanitizers: add -DSKYVARNA_SANITIZE=ON")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
