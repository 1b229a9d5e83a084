# The desktop icon is drawn from the logo at build time, in the hicolor theme's layout under
# <build>/icons/hicolor, which the install copies as it stands. Building the game draws it too,
# so a build of the game alone can still be installed.
set(STOCKGAME_ICON_SIZES 32 64 128 256)
set(icon_root ${CMAKE_BINARY_DIR}/icons/hicolor)
set(icon_files)
foreach(size ${STOCKGAME_ICON_SIZES})
  list(APPEND icon_files ${icon_root}/${size}x${size}/apps/stockgame.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND make_icon ${CMAKE_SOURCE_DIR}/data ${icon_root} ${STOCKGAME_ICON_SIZES}
  DEPENDS make_icon ${CMAKE_SOURCE_DIR}/data/pcx/logo.pcx ${CMAKE_SOURCE_DIR}/data/marquel.pal
  COMMENT "Drawing the icon from the logo")
add_custom_target(stockgame_icon ALL DEPENDS ${icon_files})
if(TARGET stockgame)
  add_dependencies(stockgame stockgame_icon)
endif()
