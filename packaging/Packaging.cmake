# Installing the game (`cmake --install build --prefix DIR`) and its Debian package
# (`cpack -G DEB` in the build folder). Only the game binary and what it reads at run time are
# installed; fonts come from their own packages.
include(GNUInstallDirs)

install(TARGETS sixtrials RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shipped settings, found from bin/ as ../share/sixtrials/sixtrials.toml (app/ShippedSettings).
install(FILES ${CMAKE_SOURCE_DIR}/settings/sixtrials.toml DESTINATION ${CMAKE_INSTALL_DATADIR}/sixtrials)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sixtrials.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sixtrials.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME sixtrials)
set(CPACK_PACKAGE_VENDOR "Six Trials")
set(CPACK_PACKAGE_CONTACT "Six Trials developers <sixtrials@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual game of six short survival contests")
set(CPACK_PACKAGE_DESCRIPTION
    "Six Trials is a casual game of six short survival-contest levels: red light, green light, the glass bridge and more.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY sixtrials)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the binary links (SDL2, SDL_ttf, epoxy, Bullet, libpng, toml++, ...) become
# dependencies through dpkg-shlibdeps; the fonts it opens by path are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
include(CPack)
