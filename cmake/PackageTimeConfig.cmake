# Read by CPack before it makes each package: CPack's archive writer gives the members of
# a zip, a tar and the .deb's ar archive the time SOURCE_DATE_EPOCH names.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SKYVARNA_EPOCH})
