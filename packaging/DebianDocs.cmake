# The papers a Debian package carries: in /usr/share/doc/<package> the copyright file
# (the licences of everything built into the program) and the changelog; the program's
# manual page; lintian's overrides. Debian wants the changelog and the manual page
# compressed with gzip -9n: with no name or time stamp in them, every build makes the
# same package.
configure_file(skyvarna.1.in skyvarna.1 @ONLY)
set(debian_changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/skyvarna.1)
add_custom_command(
    OUTPUT ${debian_changelog}.gz ${manual_page}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/changelog ${debian_changelog}
    COMMAND gzip -9nf ${debian_changelog}
    COMMAND gzip -9nkf ${manual_page}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/changelog ${manual_page}
    COMMENT "Compressing the Debian changelog and the manual page"
    VERBATIM)
add_custom_target(debian_docs ALL DEPENDS ${debian_changelog}.gz ${manual_page}.gz)

install(FILES copyright ${debian_changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${manual_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# What lintian says of the package that does not apply to it, each with its reason.
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${CPACK_PACKAGE_NAME})
