# What `cmake --install` puts where, and the Debian package that CPack makes of it: the two
# programs, the menu entry, the icons, the AppStream metainfo, the manual pages, bash completion
# and the sample image.
include(GNUInstallDirs)

set(RESHAPER_APP_ID org.vexa.reshaper)
# The date of project()'s VERSION, for the metainfo's release entry: change the two together.
set(RESHAPER_RELEASE_DATE 2026-12-17)

option(RESHAPER_PACKAGE "Fail the configure when a tool for the installed files is missing" OFF)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)
set(data ${CMAKE_INSTALL_DATADIR})

install(TARGETS reshaper reshaper-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/${RESHAPER_APP_ID}.desktop DESTINATION ${data}/applications)
configure_file(${packaging}/${RESHAPER_APP_ID}.metainfo.xml.in
               ${staged}/${RESHAPER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${RESHAPER_APP_ID}.metainfo.xml DESTINATION ${data}/metainfo)
install(FILES ${packaging}/${RESHAPER_APP_ID}.svg DESTINATION ${data}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/reshaper-cli.bash-completion
        DESTINATION ${data}/bash-completion/completions RENAME reshaper-cli)
install(FILES ${CMAKE_BINARY_DIR}/sample/sample.nes DESTINATION ${data}/reshaper)
# .nes files are Debian 12's application/x-nes-rom (shared-mime-info), .fds files its
# application/x-fds-disk: the menu entry names both, and no MIME type of our own is needed.

if(RESHAPER_PACKAGE)
  set(required REQUIRED)
endif()

# The PNG sizes of the icon, rendered from the SVG.
find_program(RSVG_CONVERT rsvg-convert ${required})
if(RSVG_CONVERT)
  set(pngs)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${staged}/icons/${size}/${RESHAPER_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${packaging}/${RESHAPER_APP_ID}.svg
      DEPENDS ${packaging}/${RESHAPER_APP_ID}.svg
      VERBATIM)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${data}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(icons ALL DEPENDS ${pngs})
else()
  message(STATUS "rsvg-convert (Debian's librsvg2-bin) is missing: the icon installs as SVG only")
endif()

# The manual pages, made from the programs' own --help; reshaper-cli's lists every command with
# that command's help.
find_program(HELP2MAN help2man ${required})
find_program(GZIP gzip ${required})
if(HELP2MAN AND GZIP)
  set(pages)
  foreach(program reshaper reshaper-cli)
    if(program STREQUAL reshaper)
      set(name "level editor for a cartridge platform game of seven worlds")
      set(includes --include=${packaging}/reshaper.h2m)
      set(made)
    else()
      set(name "work on images of the game from the command line")
      set(includes --include=${packaging}/reshaper-cli.h2m --include=${staged}/man/commands.h2m)
      set(made COMMAND ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:reshaper-cli>
                       -DOUT=${staged}/man/commands.h2m -P ${PROJECT_SOURCE_DIR}/cmake/ManCommands.cmake)
    endif()
    set(page ${staged}/man/${program}.1)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/man
      ${made}
      # help2man runs its argument as a command line: the program through the script that
      # writes its usage lines as help2man reads a synopsis.
      COMMAND ${HELP2MAN} --no-info --section=1 --name=${name} ${includes} --output=${page}
              "sh ${packaging}/help_for_help2man.sh $<TARGET_FILE:${program}>"
      COMMAND ${GZIP} -9nf ${page}
      DEPENDS ${program} ${packaging}/${program}.h2m ${packaging}/help_for_help2man.sh
              ${PROJECT_SOURCE_DIR}/cmake/ManCommands.cmake
      COMMENT "Writing the manual page of ${program}"
      VERBATIM)
    list(APPEND pages ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
  add_custom_target(manpages ALL DEPENDS ${pages})
else()
  message(STATUS "help2man is missing: no manual pages are made")
endif()

# The Debian package: bash scripts/package.sh.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reshaper)
set(CPACK_PACKAGE_VENDOR "VEXA Reshaper developers")
set(CPACK_PACKAGE_CONTACT "VEXA Reshaper developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "level editor for a cartridge platform game of seven worlds")
set(CPACK_PACKAGE_DESCRIPTION
    "VEXA Reshaper opens an image of a cartridge platform game of seven worlds, 21 levels and
210 areas, draws an area as the game shows it, and edits its objects, enemies and header, the
game's palettes, physics, enemies, power-ups, lives and world division. reshaper-cli does the
same from scripts. You bring the game: no image of it is included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds: Qt's platform plugins, loaded at run time, which
# the window needs (X11, and the offscreen one); a font for its texts, Qt's own translations of
# its standard buttons and dialogs, and an emulator for F9.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n, fceux | nestopia")
set(CPACK_STRIP_FILES ON)
include(CPack)
