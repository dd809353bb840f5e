# The layers of the program, bottom to top. Each layer is one library that links only to the layers
# below it, and a file may include headers of its own layer and of the layers below only; the build
# checks every #include "..." against this (cmake/CheckLayers.cmake). The map in README.md and the
# "Layers" section of design.md say the same in words.
#
#   platform  src/platform/         stand-ins for the platform interfaces; no game knowledge
#   art       src/art/              the asset library
#   core      GUZZLE_CORE below     constants, the run's context, navigation, the art-cache seam
#   services  src/game/, src/utils/ rendering, the art-cache loader, sound, raster utilities
#   world     src/engine/ (the rest) the world-object bases and kinds, the level runtime and reader
#   screens   GUZZLE_SCREENS below  screens, widgets, achievements, tutorial, the editor
#   shell     src/*.{h,cpp}         Main, Preloader, the program
#
# Tests take the layer of what they test: tests/X/NameTest.cpp that of src/X/Name, tests/shell/ that
# of the src/ root; tests/support/ (every test program's main) is below them all. A new top-level
# folder gets its layer here.
set(GUZZLE_LAYERS platform art core services world screens shell)
# Layers whose sources register themselves (the level kinds register with the level reader in their
# own files, and nothing refers to those registrations): every program links them whole.
set(GUZZLE_WHOLE_LAYERS world)

# Files of src/engine/ that are core, named without their extension.
set(GUZZLE_CORE
    engine/ArtCache
    engine/GameConst
    engine/GameProgress
    engine/GameSettings
    engine/Navigation
    engine/ProgressRecord
    engine/RunContext)
# Folders of src/engine/ that hold screens.
set(GUZZLE_SCREENS engine/gui engine/achievement engine/tutorial engine/neweditor)
set(GUZZLE_SERVICES game utils)

# guzzle_layer_of(<absolute path under src/ or tests/> <out>): the name of the file's layer.
function(guzzle_layer_of file out)
  file(RELATIVE_PATH rel "${GUZZLE_ROOT}" "${file}")
  if(rel MATCHES "^src/(.*)$")
    set(p "${CMAKE_MATCH_1}")
  elseif(rel MATCHES "^tests/shell/(.*)$")
    set(${out} shell PARENT_SCOPE)
    return()
  elseif(rel MATCHES "^tests/support/")
    # The test programs' own main and helpers, below everything they test.
    set(${out} platform PARENT_SCOPE)
    return()
  elseif(rel MATCHES "^tests/(.*)$")
    set(p "${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "${rel} is in no layer: only src/ and tests/ are layered")
  endif()
  string(REGEX REPLACE "\\.[^./]*$" "" stem "${p}")
  string(REGEX REPLACE "Test$" "" stem "${stem}")
  string(REGEX MATCH "^[^/]+" top "${p}")
  string(REGEX MATCH "^[^/]+/[^/]+/" second "${p}")
  string(REGEX REPLACE "/$" "" second "${second}")
  if(top STREQUAL "platform" OR top STREQUAL "art")
    set(layer ${top})
  elseif(stem IN_LIST GUZZLE_CORE)
    set(layer core)
  elseif(top IN_LIST GUZZLE_SERVICES)
    set(layer services)
  elseif(second IN_LIST GUZZLE_SCREENS)
    set(layer screens)
  elseif(top STREQUAL "engine")
    set(layer world)
  elseif(NOT p MATCHES "/")
    set(layer shell)
  else()
    message(FATAL_ERROR "${rel} is in no layer: give its folder one in cmake/Layers.cmake")
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# guzzle_layer_rank(<layer> <out>): 0 for platform up to 6 for the shell.
function(guzzle_layer_rank layer out)
  list(FIND GUZZLE_LAYERS ${layer} rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()
