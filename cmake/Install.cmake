# Installing the game like Debian's games: the program in <prefix>/games, its data in
# <prefix>/share/games/pentacove (found relative to the program, so a prefix can be moved),
# and the desktop entry, icons, metainfo and manual page in their standard places.
set(APP_ID io.github.pentacove.Pentacove)
set(DATA_DESTINATION share/games/pentacove)

install(TARGETS pentacove RUNTIME DESTINATION games)
install(DIRECTORY ${RUN_DIR}/graphics ${RUN_DIR}/sounds ${RUN_DIR}/music ${RUN_DIR}/levels
                  ${RUN_DIR}/rooms ${RUN_DIR}/icons
        DESTINATION ${DATA_DESTINATION})
install(FILES ${RUN_DIR}/font.ttf DESTINATION ${DATA_DESTINATION})

foreach(size 16 32 48 64 128 256)
  install(FILES ${RUN_DIR}/icons/pentacove-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${APP_ID}.png)
endforeach()
install(FILES desktop/${APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES desktop/pentacove.6 DESTINATION share/man/man6)

# The desktop entry names the installed program by its full path; the prefix is the one of
# the install itself (`cmake --install --prefix`), not of the configure step.
set(DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/desktop/${APP_ID}.desktop.in)
set(DESKTOP_BUILT ${CMAKE_BINARY_DIR}/desktop/${APP_ID}.desktop)
install(CODE "
  file(READ \"${DESKTOP_SOURCE}\" entry)
  string(REPLACE \"@PENTACOVE_INSTALLED_BINARY@\" \"\${CMAKE_INSTALL_PREFIX}/games/pentacove\"
         entry \"\${entry}\")
  file(WRITE \"${DESKTOP_BUILT}\" \"\${entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
       FILES \"${DESKTOP_BUILT}\")
")
