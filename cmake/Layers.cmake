# Each folder of src/ is one library, and each folder of tests/ one test program.

# ostrabel_layer(<folder> [USES <folder>...] [LIBRARIES <target>...])
# A file whose name ends in main.cpp belongs to a program, not to the library.
function(ostrabel_layer folder)
  cmake_parse_arguments(ARG "" "" "USES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  list(TRANSFORM ARG_USES PREPEND ostrabel_)
  if(NOT sources)
    add_library(ostrabel_${folder} INTERFACE)
    target_include_directories(ostrabel_${folder} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ostrabel_${folder} INTERFACE ${ARG_USES} ${ARG_LIBRARIES})
    return()
  endif()
  add_library(ostrabel_${folder} STATIC ${sources})
  target_include_directories(ostrabel_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(ostrabel_${folder} PUBLIC ${ARG_USES} ${ARG_LIBRARIES})
endfunction()

# ostrabel_program(<name> <source> <folder>...) leaves the program in bin/.
function(ostrabel_program name source)
  list(TRANSFORM ARGN PREPEND ostrabel_ OUTPUT_VARIABLE layers)
  add_executable(${name}_program ${source})
  target_link_libraries(${name}_program PRIVATE ${layers})
  set_target_properties(${name}_program PROPERTIES OUTPUT_NAME ${name}
                                                   RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# ostrabel_tests(<folder of tests/> <folder of src/>...)
function(ostrabel_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  list(TRANSFORM ARGN PREPEND ostrabel_ OUTPUT_VARIABLE layers)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE test_support ${layers} GTest::gtest_main)
  # Optimising the assertions takes far longer than running them.
  target_compile_options(${folder}_tests PRIVATE -O0)
  gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()
