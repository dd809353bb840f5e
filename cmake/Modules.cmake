# Helpers that turn folders into libraries, test programs and small programs.
# Sources are globbed so that adding a file needs no edit here.

# _guzzle_link_items(<out> deps...): the deps as link items; a layer of GUZZLE_WHOLE_LAYERS
# (cmake/Layers.cmake) is linked whole, so that the linker keeps the registrations in it that nothing
# else refers to.
function(_guzzle_link_items out)
  set(items)
  foreach(d ${ARGN})
    string(REGEX REPLACE "^guzzle_" "" layer "${d}")
    if(layer IN_LIST GUZZLE_WHOLE_LAYERS)
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${d}>")
    else()
      list(APPEND items ${d})
    endif()
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

function(_guzzle_library target sources deps)
  _guzzle_link_items(deps ${deps})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${deps})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${deps})
  endif()
endfunction()

function(_guzzle_tests name sources deps)
  _guzzle_link_items(deps ${deps})
  if(sources)
    add_executable(test_${name} ${sources})
    target_link_libraries(test_${name} PRIVATE ${deps} guzzle_testmain)
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(test_${name} PRIVATE GUZZLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()

# guzzle_test_support(): the main of every test program, which fails a test that skips without a
# reason outside the project (tests/support/), and the two CTest checks of that rule.
function(guzzle_test_support)
  add_library(guzzle_testmain STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(guzzle_testmain PUBLIC GTest::gtest GTest::gmock)
  target_include_directories(guzzle_testmain PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  add_executable(test_skip_policy ${PROJECT_SOURCE_DIR}/tests/support/SkipPolicyCheck.cpp)
  target_link_libraries(test_skip_policy PRIVATE guzzle_testmain)
  set(check SkipPolicyCheck.ASkipWithoutAnOutsideReasonFails)
  add_test(NAME ${check} COMMAND test_skip_policy --gtest_filter=${check})
  set_tests_properties(${check} PROPERTIES PASS_REGULAR_EXPRESSION "\\[  FAILED  \\] 1 test, listed below")
  set(check SkipPolicyCheck.ASkipForAMissingDisplayStaysASkip)
  add_test(NAME ${check} COMMAND test_skip_policy --gtest_filter=${check})
  set_tests_properties(${check} PROPERTIES PASS_REGULAR_EXPRESSION "\\[  SKIPPED \\] 1 test, listed below")
endfunction()

# guzzle_layer_check(layer FILES ... TARGETS ...): before any of TARGETS compiles, checks that FILES
# include nothing of a layer above `layer` (cmake/CheckLayers.cmake); the check runs again whenever
# one of the files changes.
function(guzzle_layer_check layer)
  cmake_parse_arguments(M "" "" "FILES;TARGETS" ${ARGN})
  set(list ${CMAKE_BINARY_DIR}/layers/${layer}.files)
  set(stamp ${CMAKE_BINARY_DIR}/layers/${layer}.checked)
  string(REPLACE ";" "\n" lines "${M_FILES}")
  file(CONFIGURE OUTPUT ${list} CONTENT "${lines}\n" @ONLY)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DGUZZLE_ROOT=${PROJECT_SOURCE_DIR} -DLAYER=${layer} -DFILES=${list}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${M_FILES} ${list} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake ${PROJECT_SOURCE_DIR}/cmake/Layers.cmake
    COMMENT "Checking that the ${layer} layer includes nothing above it"
    VERBATIM)
  add_custom_target(guzzle_${layer}_includes DEPENDS ${stamp})
  foreach(t ${M_TARGETS})
    add_dependencies(${t} guzzle_${layer}_includes)
  endforeach()
endfunction()

# guzzle_platform_module(name DEPS ...): src/platform/<name>/*.cpp and tests/platform/<name>/*.cpp
function(guzzle_platform_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/${name}/*.cpp)
  _guzzle_library(guzzle_${name} "${srcs}" "${M_DEPS}")
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/platform/${name}/*.cpp)
  _guzzle_tests(${name} "${tests}" "guzzle_${name}")
  set_property(GLOBAL APPEND PROPERTY GUZZLE_PLATFORM_TARGETS guzzle_${name})
  if(TARGET test_${name})
    set_property(GLOBAL APPEND PROPERTY GUZZLE_PLATFORM_TARGETS test_${name})
  endif()
endfunction()

# guzzle_check_platform(): the platform modules include nothing of the game (nor of the art).
function(guzzle_check_platform)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/*.cpp
       ${PROJECT_SOURCE_DIR}/src/platform/*.h ${PROJECT_SOURCE_DIR}/tests/platform/*.cpp
       ${PROJECT_SOURCE_DIR}/tests/platform/*.h)
  get_property(targets GLOBAL PROPERTY GUZZLE_PLATFORM_TARGETS)
  guzzle_layer_check(platform FILES ${files} TARGETS ${targets})
endfunction()

# guzzle_layer(name DEPS ...): the library guzzle_<name> of every file of src/ in that layer
# (cmake/Layers.cmake), linked to DEPS, which name only layers below it and platform modules; its
# tests (those of tests/ in the layer) as test_<name>; and the check of both files' includes.
function(guzzle_layer name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE candidates CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
       ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
  set(srcs)
  set(tests)
  set(files)
  foreach(f ${candidates})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
    if(rel MATCHES "^(src|tests)/platform/" OR rel MATCHES "^tests/(fixtures|support)/" OR rel STREQUAL GUZZLE_PROGRAM)
      continue()
    endif()
    guzzle_layer_of(${f} layer)
    if(NOT layer STREQUAL name)
      continue()
    endif()
    list(APPEND files ${f})
    if(rel MATCHES "^src/.*\\.cpp$")
      list(APPEND srcs ${f})
    elseif(rel MATCHES "^tests/.*\\.cpp$")
      list(APPEND tests ${f})
    endif()
  endforeach()
  _guzzle_library(guzzle_${name} "${srcs}" "${M_DEPS}")
  _guzzle_tests(${name} "${tests}" "guzzle_${name}")
  set(targets guzzle_${name})
  if(TARGET test_${name})
    list(APPEND targets test_${name})
  endif()
  guzzle_layer_check(${name} FILES ${files} TARGETS ${targets})
endfunction()

# guzzle_programs(folder): one program per <folder>/*.cpp, built into <build>/<folder>/.
# A file named <module>_<what>.cpp links only guzzle_<module> (so a benchmark of one platform
# module builds without the rest); any other file links the whole game. They may use the tests'
# helpers for building a run (tests/engine/LevelRun.h) and read the tests' fixtures from GUZZLE_SOURCE_DIR.
function(guzzle_programs folder)
  cmake_parse_arguments(M "" "" "EXTRA" ${ARGN})
  file(GLOB progs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(p ${progs})
    get_filename_component(stem ${p} NAME_WE)
    string(REGEX REPLACE "_.*" "" prefix ${stem})
    if(TARGET guzzle_${prefix} AND NOT prefix STREQUAL stem)
      set(deps guzzle_${prefix})
    else()
      set(deps guzzle_game)
    endif()
    _guzzle_link_items(deps ${deps})
    add_executable(${folder}_${stem} ${p})
    set_target_properties(${folder}_${stem} PROPERTIES OUTPUT_NAME ${stem}
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
    target_link_libraries(${folder}_${stem} PRIVATE ${deps} ${M_EXTRA})
    target_include_directories(${folder}_${stem} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${folder}_${stem} PRIVATE GUZZLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()

# guzzle_fuzzers(folder): one libFuzzer program per <folder>/*.cpp, linking the whole game, built into
# <build>/<folder>/ (configure with GUZZLE_FUZZ and clang). They may use the tests' scene helpers.
function(guzzle_fuzzers folder)
  file(GLOB progs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(p ${progs})
    get_filename_component(stem ${p} NAME_WE)
    add_executable(${folder}_${stem} ${p})
    set_target_properties(${folder}_${stem} PROPERTIES OUTPUT_NAME ${stem}
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
    target_link_libraries(${folder}_${stem} PRIVATE guzzle_game)
    target_include_directories(${folder}_${stem} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_options(${folder}_${stem} PRIVATE -fsanitize=fuzzer)
  endforeach()
endfunction()
