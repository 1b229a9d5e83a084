# The generator reads the scenario tables from its own source folder.
target_compile_definitions(make_data PRIVATE MAKE_DATA_TABLES="${dir}")

# The data tests run the generator into a temporary folder and compare the result with data/.
function(make_data_link_tests)
  if(TARGET test_data)
    target_compile_definitions(test_data PRIVATE MAKE_DATA_EXE="$<TARGET_FILE:make_data>")
    # started through the emulator (qemu-aarch64 -L <root>) where the build has one
    set(emulator "")
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
      string(APPEND emulator " ")
    endif()
    target_compile_definitions(test_data PRIVATE MAKE_DATA_EMULATOR="${emulator}")
    add_dependencies(test_data make_data)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL make_data_link_tests)
