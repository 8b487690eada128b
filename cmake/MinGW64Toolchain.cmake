# Cross build of the program for 64-bit Windows with Debian's mingw-w64, against the Qt
# that cmake/windows/build-qt.sh cross-built into SKYVARNA_QT_PREFIX; the programs run
# under Wine, in the prefix SKYVARNA_WINEPREFIX.
include(${CMAKE_CURRENT_LIST_DIR}/MinGW64Compilers.cmake)

# Qt's DLLs link mingw's C++ runtime as DLLs too, and so does every program here: one
# copy of the C++ runtime in a process, shared by the program and Qt (a program linked
# -static would carry a second one, with its own heap and exception tables, beside Qt's).
# The runtime DLLs go beside the program in its packages.
# The host's Qt of the same version gives moc, rcc and uic.
if(SKYVARNA_QT_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${SKYVARNA_QT_PREFIX})
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
endif()

# The programs run under Wine, with Qt's and mingw's DLLs on Wine's search path, on the
# lane of `make test-windows` that CTest gives the test (windows/lane.sh).
if(SKYVARNA_WINEPREFIX)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/windows/lane-run.sh ${SKYVARNA_WINEPREFIX}
        ${SKYVARNA_QT_PREFIX}/bin)
endif()
