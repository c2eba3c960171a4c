# Texts for translators. The build keeps translations/reshaper_en.ts, the template of every text
# that goes through tr(), up to date with lupdate; every other translations/reshaper_LANG.ts is
# compiled with lrelease and built into the editor (":/translations/reshaper_LANG.qm"), which
# loads the one of the user's language, and Qt's own (src/ui/common/translations.h). Being built
# in, a translation goes wherever the program goes: the build tree, an install, the package.
#
# A new text of the window reaches the translations with
#   cmake --build build --target translations_update
# (lupdate into every reshaper_LANG.ts, the new texts marked unfinished); ui/test_german_translation
# names each text the German one lacks.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(NOT Qt6LinguistTools_FOUND)
  message(STATUS "Qt's Linguist tools (Debian's qt6-tools-dev and qt6-l10n-tools) are missing: "
                 "the translations are neither updated nor built in")
  return()
endif()

set(template ${PROJECT_SOURCE_DIR}/translations/reshaper_en.ts)
set(work ${CMAKE_BINARY_DIR}/translations)
file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
     ${PROJECT_SOURCE_DIR}/src/*.h)
list(JOIN texts "\n" listed)
# Written only when the list changes, so that a configure alone runs no lupdate.
file(CONFIGURE OUTPUT ${work}/sources.lst CONTENT "${listed}\n" @ONLY)
add_custom_command(
  OUTPUT ${work}/template.stamp
  COMMAND Qt6::lupdate -silent -no-obsolete -locations relative -source-language en
          -target-language en -I ${PROJECT_SOURCE_DIR}/src @${work}/sources.lst -ts ${template}
  COMMAND ${CMAKE_COMMAND} -E touch ${work}/template.stamp
  DEPENDS ${texts} ${work}/sources.lst
  COMMENT "Updating the translators' template translations/reshaper_en.ts"
  VERBATIM)
add_custom_target(translations_template ALL DEPENDS ${work}/template.stamp)

file(GLOB translated CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/reshaper_*.ts)
list(REMOVE_ITEM translated ${template})
set(compiled)
foreach(ts IN LISTS translated)
  get_filename_component(name ${ts} NAME_WE)
  add_custom_command(
    OUTPUT ${work}/${name}.qm
    COMMAND Qt6::lrelease -silent ${ts} -qm ${work}/${name}.qm
    DEPENDS ${ts}
    VERBATIM)
  list(APPEND compiled ${work}/${name}.qm)
endforeach()
if(compiled)
  qt_add_resources(reshaper translations PREFIX /translations BASE ${work} FILES ${compiled})
  # Also for the tests, which load them from the build tree.
  add_custom_target(translations_compiled ALL DEPENDS ${compiled})
endif()

# The translations take the window's new texts (unfinished) and lose those it no longer has;
# the file names no source lines, so that a moved line changes nothing in it.
set(update_commands)
foreach(ts IN LISTS translated)
  get_filename_component(name ${ts} NAME_WE)
  string(REPLACE "reshaper_" "" language ${name})
  list(APPEND update_commands
       COMMAND Qt6::lupdate -silent -no-obsolete -locations none -source-language en
               -target-language ${language} -I ${PROJECT_SOURCE_DIR}/src @${work}/sources.lst
               -ts ${ts})
endforeach()
if(update_commands)
  add_custom_target(translations_update ${update_commands}
                    COMMENT "Updating the translations in translations/" VERBATIM)
endif()
