# libretro's own header, libretro.h, as Debian's retroarch-dev installs it (from libretro-common):
# the core and its test front end are written against it. Another system names the folder of
# libretro-common's include/ with -DSTOCKGAME_LIBRETRO_INCLUDE=<folder>.
set(STOCKGAME_LIBRETRO_INCLUDE /usr/include/libretro-common CACHE PATH
    "The folder holding libretro's libretro.h (Debian: retroarch-dev)")
if(NOT EXISTS ${STOCKGAME_LIBRETRO_INCLUDE}/libretro.h)
  message(FATAL_ERROR "libretro.h is not in ${STOCKGAME_LIBRETRO_INCLUDE}: install Debian's "
          "retroarch-dev (apt-get install retroarch-dev), or name the folder of libretro-common's "
          "include/ with -DSTOCKGAME_LIBRETRO_INCLUDE=<folder>")
endif()
