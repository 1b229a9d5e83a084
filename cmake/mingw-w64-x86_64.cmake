# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread model,
# whose C++ runtime has std::thread). Libraries are looked up only in the MinGW system folder
# and in the folders named by CMAKE_PREFIX_PATH (windows.sh points it at its cache of SDL2,
# libpng and zlib); programs the build runs are the machine's own. Programs built here run
# under Wine when one is installed (the icon is drawn that way, and the tests run so).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the thread library inside every program, so that the zip needs
# no DLL of the compiler's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(MINGW_WINE NAMES wine wine64)
if(MINGW_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MINGW_WINE})
endif()
