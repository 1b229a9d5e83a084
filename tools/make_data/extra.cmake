# The generator reads the scenario tables from its own source folder.
target_compile_definitions(make_data PRIVATE MAKE_DATA_TABLES="${dir}")

# The data tests run the generator into a temporary folder and compare the result with data/.
function(make_data_link_tests)
  if(TARGET test_data)
    target_compile_definitions(test_data PRIVATE MAKE_DATA_EXE="$<TARGET_FILE:make_data>")
    add_dependencies(test_data make_data)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL make_data_link_tests)
