# The Debian package, made by CPack from the install rules:
#   cmake --build build --target package   ->   build/orvanta_<version>_<arch>.deb
# ./scripts/setup.sh pacchetto makes it from a Release build of its own, with Debian's
# hardening flags. Besides the program's install rules it carries the copyright file and
# the changelog that every Debian package has in /usr/share/doc/<package>/.

# The program's settings use example.org for its addresses; the package does the same until
# the project has addresses of its own. A deployment sets real ones here.
set(ORVANTA_MANUTENTORE "Ostrana Orvanta <orvanta@example.org>" CACHE STRING
    "The Maintainer of the Debian package, as Name <address>")
set(ORVANTA_SITO "https://example.org/orvanta" CACHE STRING "The Homepage of the Debian package")

# The changelog's latest entry is the version being packaged: a new version needs its entry.
set(orvanta_changelog ${CMAKE_SOURCE_DIR}/pacchetto/changelog)
file(STRINGS ${orvanta_changelog} orvanta_voce LIMIT_COUNT 1)
if(NOT orvanta_voce MATCHES "^orvanta \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "pacchetto/changelog: its latest entry is not for version "
                      "${PROJECT_VERSION}: ${orvanta_voce}")
endif()

# Debian wants the changelog compressed with gzip -9n (no name or time in the header).
set(orvanta_changelog_copia ${CMAKE_CURRENT_BINARY_DIR}/pacchetto/changelog)
add_custom_command(
  OUTPUT ${orvanta_changelog_copia}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${orvanta_changelog} ${orvanta_changelog_copia}
  COMMAND gzip -9nf ${orvanta_changelog_copia}
  DEPENDS ${orvanta_changelog}
  COMMENT "Compressing the package changelog"
  VERBATIM)
add_custom_target(changelog_pacchetto ALL DEPENDS ${orvanta_changelog_copia}.gz)
install(FILES ${CMAKE_SOURCE_DIR}/pacchetto/copyright ${orvanta_changelog_copia}.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvanta)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader and study aid for the Ostrana Orvanta")
# Read here rather than named by CPACK_PACKAGE_DESCRIPTION_FILE, which cpack hands over
# XML-escaped ("poem&apos;s"). CPack indents the paragraphs as Debian wants them.
set(orvanta_descrizione ${CMAKE_SOURCE_DIR}/pacchetto/descrizione.txt)
file(READ ${orvanta_descrizione} CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${orvanta_descrizione})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORVANTA_MANUTENTORE})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVANTA_SITO})
# The desktop entry files it under Education and Literature.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the binaries (dpkg-shlibdeps). Qt loads its window-system plugins
# at run time, so no library names them: without qt6-qpa-plugins no window opens. The
# importer loads libxml2 and libzip only when an import needs them, the notes SQLite only
# when they are opened, and the PDF writer fontconfig and HarfBuzz only for text beyond
# Windows-1252 (dlopen), so no binary names them either: their Debian 12 packages are named
# here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The PDF writer draws what Windows-1252 lacks (Greek, Cyrillic, ...) with the fonts
# fontconfig finds, read at run time: DejaVu is the one it needs; WenQuanYi adds the CJK
# ideographs, Liberation the metric stand-ins of Times and Arial.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libxml2, libzip4, libsqlite3-0, libfontconfig1, libharfbuzz0b, libharfbuzz-subset0, fonts-dejavu-core")
# Prints and links go to the desktop's programs through xdg-open; Qt's own dialogs speak
# Italian with Qt's translations, loaded at start (English without them).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, qt6-translations-l10n, fonts-wqy-microhei, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS pdf-viewer)

include(CPack)
