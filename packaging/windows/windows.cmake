# The Windows program (included by the top CMakeLists.txt in a WIN32 build): a desktop
# program without a console window, with the icon drawn from the logo by our make_icon (run
# under Wine, the cross build's emulator), its version and the manifest that lets it read
# file names in UTF-8 and keeps Windows from stretching its window on a scaled screen.
set_target_properties(stockgame PROPERTIES WIN32_EXECUTABLE ON)

add_executable(make_icon ${PROJECT_SOURCE_DIR}/tools/make_icon/main.cpp)
target_link_libraries(make_icon PRIVATE stockgame_core)
target_compile_options(make_icon PRIVATE ${STOCKGAME_WARNINGS})

set(STOCKGAME_ICO ${CMAKE_BINARY_DIR}/stockgame.ico)
add_custom_command(OUTPUT ${STOCKGAME_ICO}
  COMMAND make_icon ${PROJECT_SOURCE_DIR}/data ${STOCKGAME_ICO} 16 24 32 48 64 128 256
  DEPENDS make_icon ${PROJECT_SOURCE_DIR}/data/pcx/logo.pcx ${PROJECT_SOURCE_DIR}/data/marquel.pal
  COMMENT "Drawing the Windows icon from the logo")
# The program is made in platform/sdl/; its resources wait for the icon drawn here.
add_custom_target(stockgame_icon DEPENDS ${STOCKGAME_ICO})
add_dependencies(stockgame stockgame_icon)

set(STOCKGAME_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/stockgame.exe.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/stockgame.rc.in
               ${CMAKE_BINARY_DIR}/stockgame.rc @ONLY)
target_sources(stockgame PRIVATE ${CMAKE_BINARY_DIR}/stockgame.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/stockgame.rc TARGET_DIRECTORY stockgame PROPERTIES
  OBJECT_DEPENDS "${STOCKGAME_ICO};${STOCKGAME_MANIFEST}")
