# Read by cpack for a cross build (debian_cross.cmake): dpkg-shlibdeps looks at the program as
# one of the target's architecture, or, with a processor Debian has no name for here, there is
# no package rather than one labelled with the build machine's architecture.
if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    message(FATAL_ERROR "stockgame: no Debian architecture is known for the processor "
                        "${CPACK_STOCKGAME_TARGET_PROCESSOR} of this cross build; configure it with "
                        "-DCPACK_DEBIAN_PACKAGE_ARCHITECTURE=<name> to make a package for it")
  endif()
  set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()
