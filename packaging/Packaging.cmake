# Installation as a desktop program (executable, menu entry, icon, AppStream data, manual page, licence) and
# the Debian package built from it with `cpack -G DEB`.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/AppId.cmake)

set(LUDARIUM_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page, the changelog and the AppStream data carry the project's version.
set(LUDARIUM_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
foreach(template Ludarium.1 changelog ${LUDARIUM_APP_ID}.metainfo.xml)
    configure_file(${LUDARIUM_PACKAGING_DIR}/${template}.in ${LUDARIUM_PACKAGING_BUILD_DIR}/${template} @ONLY)
endforeach()

# Debian wants the manual page and the changelog compressed, without a time stamp in the archive.
function(ludarium_gzip source output)
    execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
ludarium_gzip(${LUDARIUM_PACKAGING_BUILD_DIR}/Ludarium.1 ${LUDARIUM_PACKAGING_BUILD_DIR}/Ludarium.1.gz)
ludarium_gzip(${LUDARIUM_PACKAGING_BUILD_DIR}/changelog ${LUDARIUM_PACKAGING_BUILD_DIR}/changelog.gz)

# Qt comes from the system's library folders: the installed executable needs no search path of its own.
set_target_properties(Ludarium PROPERTIES INSTALL_RPATH "")
# Relocations resolved at start, so that the whole offset table can be read-only.
target_link_options(Ludarium PRIVATE LINKER:-z,now)
install(TARGETS Ludarium RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${LUDARIUM_PACKAGING_DIR}/${LUDARIUM_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${LUDARIUM_PACKAGING_BUILD_DIR}/${LUDARIUM_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/app/emblem.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME ${LUDARIUM_APP_ID}.svg)
install(FILES ${LUDARIUM_PACKAGING_BUILD_DIR}/Ludarium.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${LUDARIUM_PACKAGING_DIR}/copyright ${LUDARIUM_PACKAGING_BUILD_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ludarium)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ludarium)
set(CPACK_PACKAGE_VENDOR "The Ludarium developers")
set(CPACK_PACKAGE_CONTACT "The Ludarium developers <ludarium@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/ludarium/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list of the computer games you have completed")
set(CPACK_PACKAGE_DESCRIPTION
    "Ludarium keeps a personal list of completed computer games: title, genre,\n"
    "difficulty, date of completion and number of discs of each game. It sorts\n"
    "and reorders the list, keeps several list files, and shows statistics with\n"
    "a pie chart and a text report. Its interface is in Russian.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt draws the SVG pictures and icons through its SVG plugins, which no symbol of ours pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# Qt's Russian texts for the standard buttons and dialogs; fonts with Arial's metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
