# The releases of CHANGELOG.md as the AppStream metainfo lists them, and the check that
# its newest release is the project's version and date: the users' changelog is the one
# source of what each release brought.
#
# skyvarna_changelog_releases(<changelog> <variable>) sets <variable> to the
# <release> elements of every "## <version> (<date>)" section, newest first, each with
# its text as a description: paragraphs become <p>, "- " items a <ul>; `code`, **bold**
# and [links](...) keep their words only. The "Unreleased" section is left out.

# Markdown text as AppStream's description text: XML's three special characters escaped,
# the inline marks dropped.
function(skyvarna_markdown_text text variable)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "`" "" text "${text}")
    string(REPLACE "**" "" text "${text}")
    string(REGEX REPLACE "\\[([^]]*)\\]\\([^)]*\\)" "\\1" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

function(skyvarna_changelog_releases changelog variable)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(READ ${changelog} text)
    # CMake's lists are split at semicolons: the text's own stand in for a control
    # character until the end.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(releases "")
    set(in_release FALSE)
    set(block "")   # the paragraph or item being gathered
    set(kind "")    # p or li
    set(body "")
    set(in_list FALSE)
    # Appended after the last line, so that the last block and release are closed too.
    list(APPEND lines "" "## end")
    foreach(line IN LISTS lines)
        if(line MATCHES "^- " OR line STREQUAL "" OR line MATCHES "^## ")
            if(NOT block STREQUAL "")
                skyvarna_markdown_text("${block}" block)
                if(kind STREQUAL "li" AND NOT in_list)
                    string(APPEND body "        <ul>\n")
                    set(in_list TRUE)
                elseif(kind STREQUAL "p" AND in_list)
                    string(APPEND body "        </ul>\n")
                    set(in_list FALSE)
                endif()
                if(in_list)
                    string(APPEND body "          <li>${block}</li>\n")
                else()
                    string(APPEND body "        <p>${block}</p>\n")
                endif()
                set(block "")
            endif()
        endif()
        if(line MATCHES "^## ")
            if(in_release)
                if(in_list)
                    string(APPEND body "        </ul>\n")
                    set(in_list FALSE)
                endif()
                string(APPEND releases
                       "    <release version=\"${version}\" date=\"${date}\">\n"
                       "      <description>\n${body}      </description>\n    </release>\n")
            endif()
            set(body "")
            set(in_release FALSE)
            if(line MATCHES "^## ([0-9][0-9.]*) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
                set(version ${CMAKE_MATCH_1})
                set(date ${CMAKE_MATCH_2})
                set(in_release TRUE)
            endif()
        elseif(in_release AND NOT line STREQUAL "")
            if(line MATCHES "^- (.*)")
                set(kind li)
                set(block "${CMAKE_MATCH_1}")
            else()
                string(STRIP "${line}" line)
                if(block STREQUAL "")
                    set(kind p)
                    set(block "${line}")
                else()
                    string(APPEND block " ${line}")
                endif()
            endif()
        endif()
    endforeach()
    string(REPLACE "${semicolon}" ";" releases "${releases}")
    set(${variable} "${releases}" PARENT_SCOPE)
endfunction()

# The newest release of CHANGELOG.md must be the project's: a version raised here without
# its entry there (or the other way round) stops the configuration.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md newest REGEX "^## [0-9]" LIMIT_COUNT 1)
if(NOT newest STREQUAL "## ${PROJECT_VERSION} (${SKYVARNA_RELEASE_DATE})")
    message(FATAL_ERROR "CHANGELOG.md's newest release is '${newest}', the project's "
                        "${PROJECT_VERSION} of ${SKYVARNA_RELEASE_DATE}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
