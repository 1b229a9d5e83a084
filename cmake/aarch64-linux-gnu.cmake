# Cross-building for 64-bit ARM Linux (Raspberry Pi OS, Debian arm64) with Debian's
# crossbuild-essential-arm64: the compilers and their own C and C++ runtimes in
# /usr/aarch64-linux-gnu. Libraries are looked up only there and in the folders named by
# CMAKE_PREFIX_PATH (arm64.sh points it at its cache of SDL2, libpng and zlib), and pkg-config
# reads only their .pc files, never the build machine's; programs the build runs are the
# machine's own. Programs built here run under qemu-aarch64 when it is installed (the icon is
# drawn that way, and the tests run so).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(pkg_config_dirs "")
foreach(dir ${CMAKE_PREFIX_PATH})
  list(APPEND pkg_config_dirs ${dir}/lib/pkgconfig)
endforeach()
string(REPLACE ";" ":" pkg_config_dirs "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_LIBDIR} "${pkg_config_dirs}")
set(ENV{PKG_CONFIG_PATH} "")

# The machine runs no arm64 program by itself: each is started through the emulator by name,
# with the toolchain's runtime as the dynamic loader's root and the libraries of
# CMAKE_PREFIX_PATH on its path (a library's own dependencies, zlib under libpng, are found
# there too, which a program's run path would not do).
find_program(CROSS_QEMU NAMES qemu-aarch64 qemu-aarch64-static)
if(CROSS_QEMU AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(library_path "")
  foreach(dir ${CMAKE_PREFIX_PATH})
    list(APPEND library_path ${dir}/lib)
  endforeach()
  string(REPLACE ";" ":" library_path "${library_path}")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLET})
  if(library_path)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E LD_LIBRARY_PATH=${library_path})
  endif()
endif()
