# Shared part of the mingw-w64 toolchains: include after setting MINGW_TRIPLE.
# The compilers of the "win32" threading model are used, so nothing depends on libwinpthread.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc and libstdc++ are linked in, so a built program or library needs no compiler runtime
# DLL beside it; only Windows' own DLLs.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
endforeach()
# The Windows builds' programs run under wine in one prefix, made once by
# scripts/setup-win32-run.sh or on first use: build/wineprefix in the source tree. Making one
# takes minutes of CPU (wineboot starts 32-bit programs, through qemu-i386 where the machine
# has no 32-bit execution), so the presets share it.
get_filename_component(INS_WINE_PREFIX ${CMAKE_CURRENT_LIST_DIR}/../../build/wineprefix ABSOLUTE)

# A release build carries no symbols or debug information (those of the static runtime
# included).
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_RELEASE_INIT "-s")
endforeach()
