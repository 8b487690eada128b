# What makes two builds of one commit the same bytes, wherever and whenever the sources
# were checked out.
#
# SKYVARNA_EPOCH: the time this build gives everything it stamps (the embedded files, the
# packages' members): SOURCE_DATE_EPOCH where the builder sets one, else the time of the
# commit being built, else the start of 2026.
set(SKYVARNA_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(NOT SKYVARNA_EPOCH)
    execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE SKYVARNA_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
endif()
if(NOT SKYVARNA_EPOCH)
    set(SKYVARNA_EPOCH 1767225600)
endif()

# Qt's resource compiler writes each embedded file's modification time, which is the
# moment of its checkout, unless told a time: it is told the build's. (Every custom
# command of the build runs through this launcher; only rcc reads the variable.)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=${SKYVARNA_EPOCH}")

# moc's files include each header by its path from an include folder (the top of the
# tree), not by a path from the build folder up to the sources, which would differ
# between two layouts of the folders.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# The builds that are handed out name no folder of the machine that made them: the source
# and build folders are mapped out of the debug information and of __FILE__, and so out
# of the GNU build-id that the linker computes over them. The build folder comes last,
# so that it wins where it lies inside the source folder. Developers' builds keep their
# paths, for the debugger.
option(SKYVARNA_MAP_PATHS "Map the source and build folders out of the program" OFF)
if(SKYVARNA_MAP_PATHS)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
