# skyvarna_add_test(NAME SOURCES ... LIBRARIES ... [GUI])
# One test executable per library, registered with CTest test by test. GUI tests run
# on Qt's offscreen platform, whoever starts them; in a sanitizer build every test also
# gets the sanitizers' runtime options.
include(GoogleTest)

function(skyvarna_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
    set(environment ${SKYVARNA_SANITIZER_ENVIRONMENT})
    if(ARG_GUI)
        list(APPEND environment "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
endfunction()
