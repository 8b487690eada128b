# skyvarna_add_test(NAME SOURCES ... LIBRARIES ... [GUI] [LEAVE_OUT <gtest pattern>]
#                   [RUN_UNDER <command> ...])
# One test executable per library, registered with CTest test by test (under Wine suite
# by suite, see skyvarna_add_suite_tests), compiled as unity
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
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        skyvarna_add_suite_tests(${name} "${ARG_LEAVE_OUT}")
        return()
    endif()
    # A test that hangs fails after TIMEOUT seconds instead of holding up the whole run:
    # five minutes, as a sanitizer build is slow; ENVIRONMENT stays last, as an empty
    # value is dropped from the list.
    set(filter "")
    if(ARG_LEAVE_OUT)
        set(filter TEST_FILTER "-${ARG_LEAVE_OUT}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${filter}
                         PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
endfunction()

# Under Wine one CTest test per test suite (cmake/GTestSuites.cmake lists them as CTest
# starts), each on a lane of `make test-windows` (cmake/windows/wine-lanes.sh): a display
# and Wine prefixes of its own, side by side with the other lanes. A suite that hangs
# fails after two minutes for each of its cases.
function(skyvarna_add_suite_tests name leave_out)
    set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT
"if(NOT EXISTS [==[${ctest_file}]==] OR
   NOT [==[${ctest_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${name}>]==] OR
   NOT [==[${ctest_file}]==] IS_NEWER_THAN \${CMAKE_CURRENT_LIST_FILE})
    set(NAME ${name})
    set(EXECUTABLE [==[$<TARGET_FILE:${name}>]==])
    set(EMULATOR [==[$<TARGET_PROPERTY:${name},CROSSCOMPILING_EMULATOR>]==])
    set(LEAVE_OUT [==[${leave_out}]==])
    set(CASE_SECONDS 120)
    set(PROPERTIES RESOURCE_GROUPS wine:1)
    set(CTEST_FILE [==[${ctest_file}]==])
    include([==[${PROJECT_SOURCE_DIR}/cmake/GTestSuites.cmake]==])
endif()
include([==[${ctest_file}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
