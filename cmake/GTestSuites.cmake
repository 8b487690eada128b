# Run by CTest as it starts (skyvarna_add_test, cross build): lists the tests of one
# GoogleTest executable under its emulator and registers one CTest test per test suite,
# which runs that suite's cases in one process, as GoogleTest runs them. Under Wine a
# process takes seconds to start, so a start per suite instead of per case saves most of
# the run; a failure still names its case in the output.
#   cmake -D EXECUTABLE=... -D EMULATOR=... -D LEAVE_OUT=<gtest patterns>
#         -D NAME=<executable's name> -D CASE_SECONDS=... -D PROPERTIES=...
#         -D CTEST_FILE=... -P GTestSuites.cmake
set(filter "")
if(LEAVE_OUT)
    set(filter "--gtest_filter=-${LEAVE_OUT}")
endif()
execute_process(COMMAND ${EMULATOR} ${EXECUTABLE} --gtest_list_tests ${filter}
                TIMEOUT 60 OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}")
endif()

# A suite's line ends in '.' (a comment on the type parameter may follow); its cases'
# lines are indented below it.
string(REPLACE "\r" "" listing "${listing}")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
        set(suite ${CMAKE_MATCH_1})
        list(APPEND suites ${suite})
        set(cases_${suite} 0)
    elseif(line MATCHES "^  [^ ]" AND suite)
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
endforeach()
if(NOT suites)
    message(FATAL_ERROR "${EXECUTABLE} lists no tests:\n${listing}")
endif()

# Each word of the command and of the properties in brackets, as paths may hold spaces.
set(command "")
foreach(word IN LISTS EMULATOR)
    string(APPEND command " [==[${word}]==]")
endforeach()
set(properties "")
foreach(word IN LISTS PROPERTIES)
    string(APPEND properties " [==[${word}]==]")
endforeach()
set(script "")
foreach(suite IN LISTS suites)
    set(pattern "${suite}.*")
    if(LEAVE_OUT)
        string(APPEND pattern "-${LEAVE_OUT}")
    endif()
    # The time limit grows with the suite: a case that hangs fails it all the same. The
    # cost, some seconds a case, lets CTest start the longest suites first.
    math(EXPR timeout "60 + ${CASE_SECONDS} * ${cases_${suite}}")
    math(EXPR cost "4 * ${cases_${suite}}")
    string(APPEND script
        "add_test([==[${NAME}:${suite}]==]${command} [==[${EXECUTABLE}]==] "
        "[==[--gtest_filter=${pattern}]==])\n"
        "set_tests_properties([==[${NAME}:${suite}]==] PROPERTIES TIMEOUT ${timeout} COST ${cost}"
        "${properties})\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
