# The arm64 version (./arm64.sh --tests, run by test.sh), under qemu-aarch64: the unit test
# programs of the cross build, each under the emulator; the arm64 libretro core played there by
# the arm64 build of our test front end (system/libretro/); its package's program unpacked and
# started there, its information screen compared with this build's; and the package checked
# as the x86-64 one is (deb.sh: its files, its architecture and its dependencies; lintian).
# Included by tests/CMakeLists.txt.
set(STOCKGAME_ARM64_BIN "" CACHE PATH "Build folder of the arm64 cross build, with its tests")
if(STOCKGAME_ARM64_BIN)
  foreach(folder ${UNIT_FOLDERS} tools)
    add_test(NAME arm64_unit_${folder}
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/unit.sh ${STOCKGAME_ARM64_BIN}/tests/test_${folder}
              ${STOCKGAME_ARM64_BIN} ${CMAKE_BINARY_DIR}/test-output/arm64/unit_${folder})
    set_tests_properties(arm64_unit_${folder} PROPERTIES LABELS arm64 TIMEOUT 600)
  endforeach()
  add_test(NAME arm64_libretro
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/unit.sh ${STOCKGAME_ARM64_BIN}/test_libretro_frontend
            ${STOCKGAME_ARM64_BIN} ${CMAKE_BINARY_DIR}/test-output/arm64/libretro
            ${STOCKGAME_ARM64_BIN}/stockgame_libretro.so ${CMAKE_SOURCE_DIR}/data
            ${CMAKE_BINARY_DIR}/test-output/arm64/libretro)
  set_tests_properties(arm64_libretro PROPERTIES LABELS arm64 TIMEOUT 600)
  file(GLOB arm64_deb ${STOCKGAME_ARM64_BIN}/stockgame_*_arm64.deb)
  if(NOT arm64_deb)
    message(FATAL_ERROR "no stockgame_*_arm64.deb in ${STOCKGAME_ARM64_BIN}: run ./arm64.sh")
  endif()
  if(TARGET stockgame)
    add_test(NAME arm64_first_screen
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/first_screen.sh ${arm64_deb} ${STOCKGAME_ARM64_BIN}
              $<TARGET_FILE:stockgame> ${CMAKE_SOURCE_DIR}/data
              ${CMAKE_BINARY_DIR}/test-output/arm64/first_screen)
    set_tests_properties(arm64_first_screen PROPERTIES LABELS arm64 TIMEOUT 300)
  endif()
  add_test(NAME arm64_deb
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../package/deb.sh ${arm64_deb}
            ${CMAKE_BINARY_DIR}/test-output/arm64/deb)
  add_test(NAME arm64_lintian COMMAND lintian --fail-on error,warning ${arm64_deb})
  set_tests_properties(arm64_deb arm64_lintian PROPERTIES LABELS "arm64;package" TIMEOUT 300)
endif()
