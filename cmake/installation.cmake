# cmake --install : programmes, aide et exemples dans share/sonagrix, entrée du bureau,
# icônes, description AppStream et pages de manuel.
include(GNUInstallDirs)
install(TARGETS sonagrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET sonagrix-lot)
  install(TARGETS sonagrix-lot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS sonagrix-dessin sonagrix-calcul LIBRARY DESTINATION ${SONAGRIX_MODULES_INSTALLES})
endif()
set(partage ${CMAKE_INSTALL_DATADIR}/${SONAGRIX_DOSSIER_DONNEES})
install(FILES ${PROJECT_SOURCE_DIR}/aide/Sonag102.hlp DESTINATION ${partage})
install(FILES ${SONAGRIX_ECHANTILLONS} ${PROJECT_SOURCE_DIR}/aide/Sonag102.hlp
  DESTINATION ${partage}/exemples)
install(FILES ${PROJECT_SOURCE_DIR}/outils/bureau/sonagrix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/outils/bureau/org.sonagrix.sonagrix.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SONAGRIX_ICONE_32} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
  RENAME sonagrix.png)
install(FILES ${PROJECT_SOURCE_DIR}/outils/bureau/sonagrix.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Pages de manuel en français, comprimées comme Debian les range (gzip -n : mêmes octets
# à chaque construction). Seule langue écrite : elles vont dans man1, lues sous toute locale.
set(pages_manuel)
foreach(page sonagrix.1 sonagrix-lot.1)
  set(comprimee ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${comprimee}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/man/${page} > ${comprimee}
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}
    COMMENT "Compression de la page de manuel ${page}")
  list(APPEND pages_manuel ${comprimee})
endforeach()
add_custom_target(pages_manuel ALL DEPENDS ${pages_manuel})
install(FILES ${pages_manuel} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Documentation du paquet : droits d'auteur (format DEP-5) et journal des changements comprimé.
set(documentation ${CMAKE_INSTALL_DATADIR}/doc/sonagrix)
set(journal_changements ${PROJECT_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${journal_changements}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/outils/paquet/changelog > ${journal_changements}
  DEPENDS ${PROJECT_SOURCE_DIR}/outils/paquet/changelog
  COMMENT "Compression du journal des changements")
add_custom_target(journal_changements ALL DEPENDS ${journal_changements})
install(FILES ${PROJECT_SOURCE_DIR}/outils/paquet/copyright ${journal_changements}
  DESTINATION ${documentation})
