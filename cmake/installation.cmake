# cmake --install : programmes, aide et exemples dans share/sonagrix, entrée du bureau et icônes.
include(GNUInstallDirs)
install(TARGETS sonagrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET sonagrix-lot)
  install(TARGETS sonagrix-lot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
set(partage ${CMAKE_INSTALL_DATADIR}/sonagrix)
install(FILES ${CMAKE_SOURCE_DIR}/aide/Sonag102.hlp DESTINATION ${partage})
install(FILES ${SONAGRIX_ECHANTILLONS} ${CMAKE_SOURCE_DIR}/aide/Sonag102.hlp
  DESTINATION ${partage}/exemples)
install(FILES ${CMAKE_SOURCE_DIR}/outils/bureau/sonagrix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SONAGRIX_ICONE_32} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
  RENAME sonagrix.png)
install(FILES ${CMAKE_SOURCE_DIR}/outils/bureau/sonagrix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
