# Install rules and the Debian package.
#
# The installed program finds its data as ../share/titkosiras beside its bin/
# folder (files/WorkFolders.h), so the layout below is fixed rather than taken
# from GNUInstallDirs, and a package unpacked under any root still works.

set(TITKOS_APP_ID hu.titkosiras.megfejto)
set(TITKOS_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS titkosiras RUNTIME DESTINATION bin)
# Everything the program's folder holds: Pic/, the demo round pages (copied to a
# user's own folder on first start) and whatever data the program reads later.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/app/ DESTINATION share/titkosiras)

install(FILES ${TITKOS_PACKAGING_DIR}/${TITKOS_APP_ID}.desktop DESTINATION share/applications)
configure_file(${TITKOS_PACKAGING_DIR}/${TITKOS_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${TITKOS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TITKOS_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The icon, drawn by tools/make_icon.py.
file(GLOB TITKOS_ICON_SIZES RELATIVE ${TITKOS_PACKAGING_DIR}/icons ${TITKOS_PACKAGING_DIR}/icons/*x*)
foreach(size ${TITKOS_ICON_SIZES})
  install(FILES ${TITKOS_PACKAGING_DIR}/icons/${size}/titkosiras.png
          DESTINATION share/icons/hicolor/${size}/apps)
endforeach()
install(FILES ${TITKOS_PACKAGING_DIR}/icons/scalable/titkosiras.svg
        DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME titkosiras)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Titkosírás megfejtő: képjelekből álló titkosírások megfejtése")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A program egy titkosírás-verseny fordulóinak megfejtésében segít: a forduló
elmentett weboldalából kirakja a jeleket egy táblára, a jelekhez betűket
rendel, a munkát .kod fájlba menti, a kész megfejtéseket tárba gyűjti.")
set(CPACK_PACKAGE_CONTACT "Titkosírás megfejtő <titkosiras@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are the packages of the libraries the program links, as
# dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time rather than linked, so dpkg-shlibdeps cannot see it: the Hungarian
# dictionary of the suggestion's word check (without it the suggestion still runs, from
# the letter model alone, and says so).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-hu")
# Not linked, but what the window looks best with: the serif that stands in for
# Times New Roman, and Qt's own Hungarian button texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
