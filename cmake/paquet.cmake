# cpack -G DEB : paquet Debian de ce que cmake --install pose, sous /usr. Les dépendances
# des bibliothèques viennent des exécutables (dpkg-shlibdeps) ; s'y ajoutent ce que Qt
# charge sans lien : la police des fenêtres, et en recommandation la traduction française des
# boîtes de Qt (sans elle, leurs boutons restent en anglais).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sonagrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sonagrix")
set(CPACK_PACKAGE_CONTACT "Équipe Sonagrix <sonagrix@sonagrix.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spectre d'un son court enregistré en WAVE")
# Corps de la description ; CPack met le résumé en première ligne et indente le reste.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Sonagrix ouvre un fichier WAVE (PCM de 8 à 32 bits, mono ou stéréo), montre
son signal, calcule la transformée de Fourier d'un intervalle de 2^e
échantillons et en trace module et phase ; la transformée s'enregistre en
CSV, l'image des résultats en BMP.

sonagrix-lot fait le même calcul sans fenêtre.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
