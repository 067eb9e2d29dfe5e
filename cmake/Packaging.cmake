# `make package`: a Debian package of the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fraction-quiz)
set(CPACK_PACKAGE_VENDOR "Fraction Test developers")
set(CPACK_PACKAGE_CONTACT "Fraction Test developers <fraction-quiz@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Timed school test on adding and subtracting fractions")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
# The Qt 6 libraries come from the executable's own links; the platform
# plugins that put the window on the screen, the fonts and the toolkit's
# Russian texts are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-urw-base35, qt6-translations-l10n")
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
