# The Debian package, made by CPack's DEB generator from the release build's
# own install rules (scripts/package-deb.sh runs it): the binaries that the
# tests ran are the ones packaged, and the version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Quorrin maintainers <maintainers@users.noreply.c-seed-d66f5521.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print practice sheets for reading an analogue clock")
# CPack puts the summary first and indents these lines; a blank line
# becomes the paragraph break " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quorrin prints practice sheets for children who are learning to read an
analogue clock. Each sheet is one page holding a grid of clock faces whose
hands show random times, from whole hours to any minute, with a pair of
brackets under each clock for the child's answer and a space for the
child's name at the top.

The window, in Japanese, sets how many clocks stand down and across the
page and how fine the times are, and prints one sheet a click on the
chosen printer. The command-line tool quorrin-sheet draws the same sheets
into PDF or PNG files or onto a printer.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/quorrin/quorrin")
# The libraries the binaries link, as dpkg-shlibdeps finds them, and what no
# binary links: the Japanese Gothic faces the window asks for, and Qt's
# translations of its own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
# Directories 0755 whatever the umask of the machine that packs them.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# What Debian wants beside the install rules' files: compressed manual
# pages, the copyright file and the changelog.
# CPack hands its scripts only the variables whose names start with CPACK_.
set(CPACK_QUORRIN_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
set(CPACK_QUORRIN_CHANGELOG_DATE ${QUORRIN_SOURCE_TIME_RFC2822})
set(CPACK_PRE_BUILD_SCRIPTS ${CPACK_QUORRIN_DEBIAN_DIR}/debian-layout.cmake)
include(CPack)
