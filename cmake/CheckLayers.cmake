# cmake -DGUZZLE_ROOT=<source dir> -DLAYER=<name> -DFILES=<file listing the paths> -DSTAMP=<file> -P CheckLayers.cmake
#
# Fails, naming every offending line, when a file of the layer includes a header of a layer above it
# (cmake/Layers.cmake). Includes are resolved as the compiler does for the project's own headers: next
# to the including file, then under src/, then (for tests) under tests/. Headers that resolve to
# nothing of the project (the system's, the libraries') are not checked.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

guzzle_layer_rank(${LAYER} own)
file(STRINGS "${FILES}" files)
set(faults "")
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  get_filename_component(dir "${f}" DIRECTORY)
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    set(found "")
    foreach(base "${dir}" "${GUZZLE_ROOT}/src" "${GUZZLE_ROOT}/tests")
      if(EXISTS "${base}/${header}" AND NOT IS_DIRECTORY "${base}/${header}")
        get_filename_component(found "${base}/${header}" ABSOLUTE)
        break()
      endif()
    endforeach()
    if(found STREQUAL "")
      continue()
    endif()
    guzzle_layer_of("${found}" theirs)
    guzzle_layer_rank(${theirs} rank)
    if(rank GREATER own)
      file(RELATIVE_PATH where "${GUZZLE_ROOT}" "${f}")
      string(APPEND faults "\n  ${where} includes \"${header}\", which is in the ${theirs} layer")
    endif()
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  list(SUBLIST GUZZLE_LAYERS 0 ${own} below)
  list(REVERSE below)
  string(REPLACE ";" ", " below "${below}")
  if(below STREQUAL "")
    set(below "none")
  endif()
  message(FATAL_ERROR "The ${LAYER} layer reaches above itself:${faults}\n"
                      "A file of the ${LAYER} layer may include headers of ${LAYER} and of the layers "
                      "below it (${below}) only. To ask for something above, declare an interface in "
                      "core and implement it above (see \"Layers\" in README.md).")
endif()
file(TOUCH "${STAMP}")
