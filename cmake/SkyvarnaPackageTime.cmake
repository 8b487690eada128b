# Every package of this build gives its files the build's time, SKYVARNA_EPOCH
# (SkyvarnaBuildTime.cmake): packages made from one commit are then the same, byte for
# byte.
set(CPACK_SKYVARNA_EPOCH ${SKYVARNA_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTimeConfig.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/FixedPackageTimes.cmake)
