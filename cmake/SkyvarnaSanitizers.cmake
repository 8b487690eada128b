# SKYVARNA_SANITIZE: builds everything with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every error stops the program at once, so a test fails on the first fault instead of
# printing a report and passing. The runtime options reach each test through CTest.
option(SKYVARNA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(SKYVARNA_SANITIZER_ENVIRONMENT "")
if(SKYVARNA_SANITIZE)
    set(flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${flags} -fno-omit-frame-pointer)
    add_link_options(${flags})
    set(suppressions ${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp)
    set(SKYVARNA_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
        "LSAN_OPTIONS=suppressions=${suppressions}:print_suppressions=0")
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
