# Run by CPack after it has installed a package's files and before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): every file and folder gets the time CPACK_SKYVARNA_EPOCH,
# for the installer, whose compiler stores each file's own time; so do the files of
# CPACK_SKYVARNA_TIMED_FILES, which the installer carries from the build folder.
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(APPEND entries ${CPACK_SKYVARNA_TIMED_FILES})
if(entries)
    execute_process(COMMAND touch --no-dereference --date=@${CPACK_SKYVARNA_EPOCH} ${entries}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
