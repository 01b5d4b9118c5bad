# The install step that puts the calculator in a desktop's menu and software centre: the program
# in bin, its menu entry, its AppStream metadata, its icon at every size and its manual page
# under share.
include(GNUInstallDirs)

# The menu entry, the metadata and the icon are named by the application's id (CMakeLists.txt).
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ORVANTA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ORVANTA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/orvanta.png
  DESTINATION ${icons}/32x32/apps RENAME ${ORVANTA_APP_ID}.png)
foreach(size 16 22 24 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/orvanta-${size}.png
    DESTINATION ${icons}/${size}x${size}/apps RENAME ${ORVANTA_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/orvanta.svg
  DESTINATION ${icons}/scalable/apps RENAME ${ORVANTA_APP_ID}.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/orvanta.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
