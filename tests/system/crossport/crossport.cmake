# One game carried from port to port (crossport.py): each port that the test build has
# (the window of this build, the browser's site, the libretro core, the Windows zip under
# Wine) plays the same steps from the same slot; their slots must agree byte for byte, each
# port loads and saves back every other port's slot unchanged, and the core, on its pinned
# clock, plays the same days from each. The trades run side by side; what needs them all
# waits for them. With fewer than two ports there is nothing to carry and no test.
set(crossport_root ${CMAKE_BINARY_DIR}/test-output/crossport)
set(crossport_py ${STOCKGAME_PYTHON} -B ${CMAKE_CURRENT_LIST_DIR}/crossport.py)
set(crossport_ports "")
if(STOCKGAME_WINDOW AND NOT WIN32)
  list(APPEND crossport_ports window)
  set(crossport_programs_window $<TARGET_FILE:stockgame>)
endif()
if(STOCKGAME_WEB_SITE)
  list(APPEND crossport_ports web)
  set(crossport_programs_web ${STOCKGAME_WEB_PYTHON} ${STOCKGAME_WEB_SITE})
endif()
if(STOCKGAME_LIBRETRO_CORE AND NOT CMAKE_CROSSCOMPILING)
  include(${PROJECT_SOURCE_DIR}/cmake/libretro_header.cmake)
  add_executable(test_crossport_core_host ${CMAKE_CURRENT_LIST_DIR}/core_host.cpp)
  target_include_directories(test_crossport_core_host SYSTEM PRIVATE ${STOCKGAME_LIBRETRO_INCLUDE})
  target_compile_options(test_crossport_core_host PRIVATE ${STOCKGAME_WARNINGS})
  target_link_libraries(test_crossport_core_host PRIVATE ${CMAKE_DL_LIBS})
  # its time() is the one the core calls
  set_target_properties(test_crossport_core_host PROPERTIES ENABLE_EXPORTS ON)
  list(APPEND crossport_ports core)
  set(crossport_programs_core $<TARGET_FILE:test_crossport_core_host> ${STOCKGAME_LIBRETRO_CORE})
endif()
if(STOCKGAME_WINDOWS_ZIP)
  list(APPEND crossport_ports windows)
  set(crossport_programs_windows ${STOCKGAME_WINDOWS_ZIP})
endif()

list(LENGTH crossport_ports crossport_count)
string(REPLACE ";" "," crossport_list "${crossport_ports}")
if(crossport_count GREATER 1)
  set(crossport_fixtures "")
  foreach(port ${crossport_ports})
    add_test(NAME crossport_trade_${port}
      COMMAND ${crossport_py} trade ${crossport_root} ${CMAKE_SOURCE_DIR}/data ${port}
              ${crossport_programs_${port}})
    set_tests_properties(crossport_trade_${port} PROPERTIES LABELS crossport TIMEOUT 300
                         FIXTURES_SETUP crossport_${port})
    list(APPEND crossport_fixtures crossport_${port})
  endforeach()
  add_test(NAME crossport_same COMMAND ${crossport_py} same ${crossport_root} ${crossport_ports})
  set_tests_properties(crossport_same PROPERTIES LABELS crossport TIMEOUT 60
                       FIXTURES_REQUIRED "${crossport_fixtures}")
  foreach(port ${crossport_ports})
    add_test(NAME crossport_reload_${port}
      COMMAND ${crossport_py} reload ${crossport_root} ${CMAKE_SOURCE_DIR}/data
              "${crossport_list}" ${port}
              ${crossport_programs_${port}})
    set_tests_properties(crossport_reload_${port} PROPERTIES LABELS crossport TIMEOUT 300
                         FIXTURES_REQUIRED "${crossport_fixtures}")
  endforeach()
  if(core IN_LIST crossport_ports)
    add_test(NAME crossport_core_plays_on
      COMMAND ${crossport_py} plays_on ${crossport_root} ${crossport_programs_core}
              ${crossport_ports})
    set_tests_properties(crossport_core_plays_on PROPERTIES LABELS crossport TIMEOUT 120
                         FIXTURES_REQUIRED "${crossport_fixtures}")
  endif()
endif()
