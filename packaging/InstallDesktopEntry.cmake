# Run at installation (install(CODE)): writes the desktop entry ENTRY_SOURCE with its Exec
# key naming PROGRAM by its whole path, to ENTRY_FILE, and installs that into DESTINATION.
# A path with characters other than these is quoted as the Exec key wants it: inside
# the quotes a backslash, a double quote, a backquote and a dollar sign take a backslash,
# and then every backslash is doubled, as for any string of an entry; a percent sign is
# written twice, as the field codes want.
string(REPLACE "%" "%%" exec "${PROGRAM}")
if(exec MATCHES "[^A-Za-z0-9/._+%-]")
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
file(READ "${ENTRY_SOURCE}" entry)
string(REPLACE "\nExec=skyvarna\n" "\nExec=${exec}\n" entry "${entry}")
file(WRITE "${ENTRY_FILE}" "${entry}")
file(INSTALL DESTINATION "${DESTINATION}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES "${ENTRY_FILE}")
