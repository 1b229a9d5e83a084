# The Debian package of a cross build (arm64.sh): labelled with the architecture of the
# processor it is built for, never the build machine's, and its dependencies worked out by
# dpkg-shlibdeps for that architecture. It looks for the libraries in the target's multiarch
# folders (a machine that has them installed) and in STOCKGAME_DEB_LIBRARY_DIRS, where each
# library lies in a lib/ folder beside a DEBIAN/ folder with its package's symbols or shlibs
# file, as arm64.sh lays them out. A processor without a Debian name here gets no package:
# cpack -G DEB refuses it (-DCPACK_DEBIAN_PACKAGE_ARCHITECTURE=<name> gives one).
set(STOCKGAME_DEB_LIBRARY_DIRS "" CACHE STRING
    "Folders of the target's libraries for dpkg-shlibdeps, each beside its package's DEBIAN/")
set(debian_arch_aarch64 arm64)
set(debian_arch_armv7l armhf)
set(debian_arch_x86_64 amd64)
set(debian_arch_i686 i386)
set(debian_arch_riscv64 riscv64)
if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${debian_arch_${CMAKE_SYSTEM_PROCESSOR}}")
endif()
set(CPACK_STOCKGAME_TARGET_PROCESSOR "${CMAKE_SYSTEM_PROCESSOR}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${STOCKGAME_DEB_LIBRARY_DIRS})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian_cross_cpack.cmake)
