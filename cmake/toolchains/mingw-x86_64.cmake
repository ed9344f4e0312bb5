# Cross-build for 64-bit Windows (PE32+, x86-64) with Debian's mingw-w64; the results run
# under wine64.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

# Programs built here run under wine64 (tests and try_run), in the Windows builds' prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh ${INS_WINE_PREFIX})
