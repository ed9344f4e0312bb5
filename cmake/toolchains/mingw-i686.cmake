# Cross-build for 32-bit Windows (PE32, i386) with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

# SSE2 doubles instead of x87's 80-bit intermediates, so results match the 64-bit builds bit
# for bit.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# Programs built here run under Debian's wine32 (tests), in the Windows builds' prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh --win32
    ${INS_WINE_PREFIX})
