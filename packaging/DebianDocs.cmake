# The program's papers: in share/doc/skyvarna the copyright file (the licences of
# everything built into the program) and the users' changelog; the manual page. With
# SKYVARNA_DEBIAN_FILES, the Debian package's own: its changelog and lintian's
# overrides. Debian wants the changelogs and the manual page compressed with gzip -9n:
# with no name or time stamp in them, every build makes the same package.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(skyvarna.1.in skyvarna.1 @ONLY)
set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/skyvarna.1)
set(compressed ${manual_page}.gz)
add_custom_command(
    OUTPUT ${manual_page}.gz
    COMMAND gzip -9nkf ${manual_page}
    DEPENDS ${manual_page}
    COMMENT "Compressing the manual page"
    VERBATIM)
install(FILES ${manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES copyright DESTINATION ${doc})

if(SKYVARNA_DEBIAN_FILES)
    # Debian's names: changelog.gz the upstream one, changelog.Debian.gz the package's.
    set(docs_dir ${CMAKE_CURRENT_BINARY_DIR}/debian-docs)
    add_custom_command(
        OUTPUT ${docs_dir}/changelog.gz ${docs_dir}/changelog.Debian.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${docs_dir}
        COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" - ${PROJECT_SOURCE_DIR}/CHANGELOG.md
                ${docs_dir}/changelog.gz
        COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" - ${CMAKE_CURRENT_SOURCE_DIR}/changelog
                ${docs_dir}/changelog.Debian.gz
        DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_SOURCE_DIR}/changelog
        COMMENT "Compressing the changelogs"
        VERBATIM)
    list(APPEND compressed ${docs_dir}/changelog.gz ${docs_dir}/changelog.Debian.gz)
    install(FILES ${docs_dir}/changelog.gz ${docs_dir}/changelog.Debian.gz DESTINATION ${doc})
    # What lintian says of the package that does not apply to it, each with its reason.
    install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME ${CPACK_PACKAGE_NAME})
else()
    install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${doc})
endif()
add_custom_target(papers ALL DEPENDS ${compressed})
