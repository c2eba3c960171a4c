# cmake -DSOURCE_DIR=src -P CheckLayers.cmake
# Fails when a file includes a layer above its own, or a Qt module its layer may not use, or
# when a file of a folder inside core or view includes a folder that comes after its own in the
# layer's order below.
set(forbidden_core "view/" "ui/" "cli/" "testimage/")
set(forbidden_view "ui/" "cli/" "testimage/")
set(forbidden_ui "cli/" "testimage/")
set(qt_forbidden_core "QtGui/" "QtWidgets/" "QImage" "QColor" "QPainter" "QPixmap" "QRgb"
    "QUndo" "QWidget" "QAction")
set(qt_forbidden_view "QtWidgets/" "QWidget" "QAction" "QDialog" "QMainWindow" "QApplication"
    "QMessageBox" "QLabel")
set(qt_forbidden_ui "")

# The folders of a layer, lowest first: a folder may include its own and those before it. A new
# folder takes its place here, or the check names it.
set(folders_core common rom area gamemap graphics links editing settings gamedata datatools backups ops
    patches playtest)
set(folders_view artwork gamelook render datatools gamedata editor)

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
set(errors "")
foreach(layer core view ui)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH relative ${SOURCE_DIR}/${layer} ${file})
    string(REGEX REPLACE "/.*" "" folder "${relative}")
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      foreach(prefix IN LISTS forbidden_${layer})
        if(line MATCHES "#[ \t]*include[ \t]*\"${prefix}")
          list(APPEND errors "${file}: ${line} (the ${layer} layer may not include ${prefix})")
        endif()
      endforeach()
      if(DEFINED folders_${layer} AND line MATCHES "#[ \t]*include[ \t]*\"${layer}/([a-z_]+)/")
        set(included ${CMAKE_MATCH_1})
        list(FIND folders_${layer} "${included}" included_rank)
        list(FIND folders_${layer} "${folder}" own_rank)
        if(own_rank LESS 0)
          list(APPEND errors "${file}: the folder ${layer}/${folder} has no place in the ${layer} layer's order")
        elseif(included_rank LESS 0 OR included_rank GREATER own_rank)
          list(APPEND errors "${file}: ${line} (${layer}/${folder} may not include ${layer}/${included}, which comes after it)")
        endif()
      endif()
      foreach(name IN LISTS qt_forbidden_${layer})
        if(line MATCHES "#[ \t]*include[ \t]*<${name}")
          list(APPEND errors "${file}: ${line} (the ${layer} layer may not use ${name})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(errors)
  list(JOIN errors "\n" text)
  message(FATAL_ERROR "Includes that cross the layers the wrong way:\n${text}")
endif()
