# The Debian package of the program: the program, its pictures and a sample connection profile in
# a folder of their own under /opt, where the program finds its profile and pictures beside
# itself. scripts/package.sh makes it from the build folder.
set(KORVA_INSTALL_FOLDER /opt/korva-conclusao)
# The package is made from what the build folder holds; making it builds nothing else.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS conclusao RUNTIME DESTINATION .)
install(DIRECTORY ${CMAKE_BINARY_DIR}/app/imagens DESTINATION .)
# The profile may hold a password: readable by root and the group that the package's postinst
# gives it (cmake/debian/postinst), never by everyone.
install(FILES ${PROJECT_SOURCE_DIR}/app/KorvaNet.ini.sample DESTINATION . RENAME KorvaNet.ini
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korva-conclusao)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGING_INSTALL_PREFIX ${KORVA_INSTALL_FOLDER})
set(CPACK_PACKAGE_CONTACT "Equipe KORVA NET <korva@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "KORVA NET - notificação e conclusão de casos")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries the program links come from dpkg-shlibdeps; these it loads or needs at run time:
# the stand-in for Arial and the Portuguese texts of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# The profile belongs to the installation once edited: an upgrade keeps it, and the group that
# may read it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/conffiles
                                       ${PROJECT_SOURCE_DIR}/cmake/debian/postinst)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_SOURCE_DIR}/dist)
include(CPack)
