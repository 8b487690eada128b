# The time every package of this build gives its files: SOURCE_DATE_EPOCH where the
# builder sets one, else the time of the commit being built, else the start of 2026.
# Packages made from one commit are then the same, byte for byte.
set(CPACK_SKYVARNA_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT CPACK_SKYVARNA_EPOCH)
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE CPACK_SKYVARNA_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
endif()
if(NOT CPACK_SKYVARNA_EPOCH)
    set(CPACK_SKYVARNA_EPOCH 1767225600)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTimeConfig.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/FixedPackageTimes.cmake)
