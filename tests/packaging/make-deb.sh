# Sourced by the package checks. make_deb BUILD_DIR OUT_DIR: makes the Debian package of
# BUILD_DIR in OUT_DIR from the build folder's own CPack configuration and prints its path.
make_deb() {
    cpack --config "$1/CPackConfig.cmake" -B "$2" >/dev/null
    local deb
    deb=$(find "$2" -maxdepth 1 -name 'skyvarna_*.deb')
    [ -n "$deb" ] || { echo "FAIL: cpack made no skyvarna_*.deb" >&2; return 1; }
    echo "$deb"
}
