# The program's icon (built in, for its windows) and the install step that puts the calculator
# in a desktop's menu: the program in bin, its menu entry and its icon under share.
include(GNUInstallDirs)

qt_add_resources(orvanta orvanta_icon
  PREFIX /
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES ${CMAKE_CURRENT_LIST_DIR}/orvanta.png)
target_sources(orvanta PRIVATE ${CMAKE_CURRENT_LIST_DIR}/application_icon.cpp)

install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/orvanta.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/orvanta.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
