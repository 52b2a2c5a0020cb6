# Installing the game (`cmake --install build --prefix DIR`) and its Debian package
# (`cpack -G DEB` in the build folder). Only the game binary, what it reads at run time and what a
# package carries about itself (copyright, changelog, manual page, notices, software-centre data)
# are installed; fonts come from their own packages. scripts/package-check.sh holds the package
# to Debian's checkers.
include(GNUInstallDirs)

# Who answers for the package and where the game lives on the web: settings, not facts of the code.
set(SIXTRIALS_MAINTAINER "The Six Trials developers <developers@sixtrials.example>"
    CACHE STRING "The Debian package's maintainer, as \"Name <mail>\"")
set(SIXTRIALS_HOMEPAGE "https://sixtrials.example" CACHE STRING
    "The game's home page; the software-centre data takes its screenshots from HOMEPAGE/screenshots/")
set(SIXTRIALS_APP_ID "example.sixtrials.SixTrials" CACHE STRING
    "The software-centre id: the home page's domain reversed, and the game's name")
# Dates of the release follow SOURCE_DATE_EPOCH when it is set, so a package can be rebuilt alike.
string(TIMESTAMP SIXTRIALS_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/sixtrials)
set(made ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${made})

# Debian's policy puts games in games/, beside bin/; the shipped settings are found from there as
# ../share/sixtrials/sixtrials.toml (app/ShippedSettings).
install(TARGETS sixtrials RUNTIME DESTINATION games)
install(FILES ${CMAKE_SOURCE_DIR}/settings/sixtrials.toml DESTINATION ${CMAKE_INSTALL_DATADIR}/sixtrials)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sixtrials.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/sixtrials.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The copyright file in Debian's machine-readable format, the licence text from LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "^MIT License\n\n" "" license_text "${license_text}")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright_line "${license_text}")
set(copyright_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^Copyright[^\n]*\n\n" "" license_text "${license_text}")
string(REGEX REPLACE "\n+$" "" license_text "${license_text}")
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text "${license_text}")
file(WRITE ${made}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: sixtrials\n"
     "Source: ${SIXTRIALS_HOMEPAGE}\n"
     "Comment: The libraries and fonts the game uses come from their own packages;\n"
     " their notices are gathered in NOTICES.txt beside this file.\n"
     "\n"
     "Files: *\n"
     "Copyright: ${copyright_holder}\n"
     "License: Expat\n"
     " ${license_text}\n")

# The changelog of a package built from this tree itself: one entry, the project's version.
file(WRITE ${made}/changelog
     "sixtrials (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION} of Six Trials.\n\n"
     " -- ${SIXTRIALS_MAINTAINER}  ${changelog_date}\n")

configure_file(${CMAKE_CURRENT_LIST_DIR}/sixtrials.metainfo.xml.in ${made}/${SIXTRIALS_APP_ID}.metainfo.xml @ONLY)

# The manual page comes from the binary's own --help and --version, so it never drifts from them.
find_program(HELP2MAN help2man)
find_package(Python3 COMPONENTS Interpreter)
if(HELP2MAN AND Python3_FOUND)
  add_custom_command(
    OUTPUT ${made}/sixtrials.6.gz
    COMMAND ${HELP2MAN} --no-info --section=6 --name "casual game of six short survival contests"
            --output=${made}/sixtrials.6 $<TARGET_FILE:sixtrials>
    COMMAND gzip -9nf ${made}/sixtrials.6
    DEPENDS sixtrials
    COMMENT "Writing the manual page from sixtrials --help")
  add_custom_command(
    OUTPUT ${made}/changelog.gz
    COMMAND gzip -9nc ${made}/changelog > ${made}/changelog.gz
    DEPENDS ${made}/changelog)
  add_custom_command(
    OUTPUT ${made}/NOTICES.txt
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/notices.py package ${made}/NOTICES.txt
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/notices.py ${CMAKE_CURRENT_LIST_DIR}/third-party.txt
    COMMENT "Gathering the third-party notices")
  add_custom_target(sixtrials_package_files ALL
                    DEPENDS ${made}/sixtrials.6.gz ${made}/changelog.gz ${made}/NOTICES.txt)
  install(FILES ${made}/sixtrials.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${made}/changelog.gz ${made}/copyright ${made}/NOTICES.txt DESTINATION ${doc_dir})
else()
  message(WARNING "help2man or Python 3 missing (scripts/deps.sh installs them): no manual page, changelog or notices")
  install(FILES ${made}/copyright DESTINATION ${doc_dir})
endif()
install(FILES ${made}/${SIXTRIALS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME sixtrials)
set(CPACK_PACKAGE_VENDOR "Six Trials")
set(CPACK_PACKAGE_CONTACT "${SIXTRIALS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual game of six short survival contests")
# The long description under the summary, wrapped as Debian's control files want it (under 80
# columns).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Six Trials is a casual game of six short survival-contest levels:
red light, green light, the glass bridge, tug of war, marbles, the
honeycomb and the crowd runner. Each plays with a finger or the mouse
in a minute or two.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SIXTRIALS_HOMEPAGE}")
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
