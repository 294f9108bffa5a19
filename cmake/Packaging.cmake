# Installing the game and packing it for Debian.
#
#   cmake --install build/release --prefix /usr/local   puts the game in the usual places;
#   cpack -G DEB --config build/release/CPackConfig.cmake   builds anvilheart_<version>_<arch>.deb
#
# The installed game finds its content beside itself: <prefix>/share/anvilheart/content.
include(GNUInstallDirs)

install(TARGETS anvilheart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION ${CMAKE_INSTALL_DATADIR}/anvilheart/content
  PATTERN "README.md" EXCLUDE)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/anvilheart.desktop"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/anvilheart.svg"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/io.anvilheart.Anvilheart.metainfo.xml"
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME anvilheart)
set(CPACK_PACKAGE_VENDOR "Anvilheart")
set(CPACK_PACKAGE_CONTACT "Anvilheart <games@anvilheart.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Run a blacksmith's shop")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links come from dpkg-shlibdeps; the fonts it draws with are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
