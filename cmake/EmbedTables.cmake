# skyvarna_embed_files(OUTPUT <source.cpp> NAMESPACE <ns> FILES <function> <file> ...)
# Generates <source.cpp> at build time: for each pair, a function
# `std::string_view <ns>::<function>()` that returns the bytes of <file> unchanged.
# Pure CMake (file(READ ... HEX)), so a cross build needs nothing but cmake itself;
# a change to a listed file or to this script regenerates the source.

set(SKYVARNA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(skyvarna_embed_files)
    cmake_parse_arguments(ARG "" "OUTPUT;NAMESPACE" "FILES" ${ARGN})
    set(inputs "")
    set(pairs "")
    list(LENGTH ARG_FILES count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET ARG_FILES ${i} function)
        list(GET ARG_FILES ${j} file)
        get_filename_component(file ${file} ABSOLUTE)
        list(APPEND inputs ${file})
        string(APPEND pairs "${function}=${file};")
    endforeach()
    add_custom_command(
        OUTPUT ${ARG_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${ARG_OUTPUT} -DNAMESPACE=${ARG_NAMESPACE}
                "-DPAIRS=${pairs}" -P ${SKYVARNA_EMBED_SCRIPT}
        DEPENDS ${inputs} ${SKYVARNA_EMBED_SCRIPT}
        COMMENT "Embedding ${inputs}"
        VERBATIM)
endfunction()

# Script mode: write the source.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED OUTPUT)
    set(text "// Generated from the files below at build time; do not edit.\n")
    string(APPEND text "#include <cstddef>\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n")
    foreach(pair IN LISTS PAIRS)
        if(pair STREQUAL "")
            continue()
        endif()
        string(FIND "${pair}" "=" eq)
        string(SUBSTRING "${pair}" 0 ${eq} function)
        math(EXPR from "${eq} + 1")
        string(SUBSTRING "${pair}" ${from} -1 file)
        file(READ ${file} hex HEX)
        string(LENGTH "${hex}" digits)
        math(EXPR size "${digits} / 2")
        # 16 bytes a line; a final 0 keeps the array non-empty for an empty file.
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
        string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
        string(APPEND text "\n// ${file}\n")
        string(APPEND text "static const unsigned char ${function}_bytes[] = {\n${bytes}0};\n")
        string(APPEND text "std::string_view ${function}()\n{\n")
        string(APPEND text
               "    return {reinterpret_cast<const char*>(${function}_bytes), ${size}};\n}\n")
    endforeach()
    string(APPEND text "\n} // namespace ${NAMESPACE}\n")
    file(WRITE ${OUTPUT} "${text}")
endif()
