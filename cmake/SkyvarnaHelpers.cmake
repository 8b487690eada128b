# skyvarna_add_test(NAME SOURCES ... LIBRARIES ... [GUI] [LEAVE_OUT <gtest pattern>]
#                   [RUN_UNDER <command> ...])
# One test executable per library, registered with CTest test by test, compiled as unity
# builds where SKYVARNA_UNITY_TESTS asks for it (see below). GUI tests run
# on Qt's offscreen platform, whoever starts them, and cross-built for Windows on the
# Windows platform, Qt's default there, under Wine on the X display the run names (Wine
# hands no QT_ variable to a Windows program); in a sanitizer build every
# test also carries the sanitizers' runtime options. LEAVE_OUT names tests (gtest's
# patterns, joined by ':') that this build does not register. RUN_UNDER runs each test,
# and the listing of the tests, as arguments of that command (a session bus of its own).
include(GoogleTest)

# The test files include the same Qt and GoogleTest headers over and over, and reading
# them is most of their compile time: compiled eight to a unit, the test executables take
# less than half the CPU time. The presets of `make test` turn it on; the cross build
# compiles each file alone, which keeps every file's own includes complete. A test file
# keeps its helpers in an anonymous namespace under names no other test file of its
# executable uses.
option(SKYVARNA_UNITY_TESTS "Compile the test executables as unity builds" OFF)

function(skyvarna_add_test name)
    cmake_parse_arguments(ARG "GUI" "LEAVE_OUT" "SOURCES;LIBRARIES;RUN_UNDER" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(SKYVARNA_UNITY_TESTS)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    if(ARG_RUN_UNDER)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${ARG_RUN_UNDER}")
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
    if(SKYVARNA_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizers/SanitizerDefaults.cpp)
        target_compile_definitions(${name} PRIVATE
            SKYVARNA_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp"
            $<$<BOOL:${ARG_GUI}>:SKYVARNA_QT_TEST>)
    endif()
    set(environment "")
    if(ARG_GUI AND NOT WIN32)
        set(environment "QT_QPA_PLATFORM=offscreen")
    endif()
    # Listing the tests may take a while where each run starts an emulator (Wine). A test
    # that hangs fails after TIMEOUT seconds instead of holding up the whole run: two
    # minutes for a case under Wine, five elsewhere, where a sanitizer build is slow;
    # ENVIRONMENT stays last, as an empty value is dropped from the list.
    set(timeout 300)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set(timeout 120)
    endif()
    set(filter "")
    if(ARG_LEAVE_OUT)
        set(filter TEST_FILTER "-${ARG_LEAVE_OUT}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${filter}
                         PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
endfunction()
