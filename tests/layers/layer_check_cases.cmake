# cmake -DCHECK=CheckLayers.cmake -DWORK=folder -P layer_check_cases.cmake
cmake_policy(SET CMP0007 NEW)
# Runs the include check on small source trees of one file each: every include that runs the
# wrong way is refused with its reason, and an include in the right direction passes.

# file|the include it holds|what the check must say ("-" when it must pass)
set(cases
  "core/rom/reader.h|core/ops/image_write.h|core/rom may not include core/ops"
  "core/area/codec.h|core/editing/selection.h|core/area may not include core/editing"
  "view/gamelook/look.h|view/render/level_view.h|view/gamelook may not include view/render"
  "view/render/pass.h|view/editor/editor.h|view/render may not include view/editor"
  "core/newfolder/thing.h|core/common/outcome.h|core/newfolder has no place"
  "core/area/codec.h|view/render/raster.h|the core layer may not include view/"
  "core/ops/write.h|core/rom/rom_file.h|-"
  "view/editor/editor.h|view/gamelook/game_look.h|-")

set(failures "")
set(n 0)
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 file)
  list(GET fields 1 include)
  list(GET fields 2 expected)
  math(EXPR n "${n} + 1")
  set(tree ${WORK}/case-${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "#pragma once\n\n#include \"${include}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # CMake folds long messages; the reason is looked for in the unfolded text.
  string(REGEX REPLACE "[ \t\n]+" " " err "${err}")
  if(expected STREQUAL "-")
    if(NOT result EQUAL 0)
      list(APPEND failures "${file} including ${include} was refused:\n${err}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${file} including ${include} passed the check")
  elseif(NOT err MATCHES "${expected}")
    list(APPEND failures "${file} including ${include}: expected \"${expected}\" in:\n${err}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every case as expected")
