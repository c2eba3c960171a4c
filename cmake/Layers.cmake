# Keeps the layers apart: core (Qt Core) <- view (+ Qt Gui) <- ui (+ Qt Widgets).

# A program that links the whole archive of LAYER against QT_MODULE (and the layers below it,
# which the target brings along). A layer that uses a symbol of a higher Qt module fails to link.
function(reshaper_link_check layer qt_module)
  add_executable(${layer}_link_check ${PROJECT_SOURCE_DIR}/cmake/link_check.cpp)
  target_link_libraries(${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>"
                        ${qt_module})
  set_target_properties(${layer}_link_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                        ${CMAKE_BINARY_DIR}/link-checks)
endfunction()

# Scans every source under src/core, src/view and src/ui for includes that run the wrong way.
file(GLOB_RECURSE reshaper_layer_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/core/*.h ${PROJECT_SOURCE_DIR}/src/core/*.cpp
     ${PROJECT_SOURCE_DIR}/src/view/*.h ${PROJECT_SOURCE_DIR}/src/view/*.cpp
     ${PROJECT_SOURCE_DIR}/src/ui/*.h ${PROJECT_SOURCE_DIR}/src/ui/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layer_check.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -P
          ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layer_check.stamp
  DEPENDS ${reshaper_layer_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking the layers' includes")
add_custom_target(layer_check ALL DEPENDS ${CMAKE_BINARY_DIR}/layer_check.stamp)
