# The Debian package: `scripts/package`, or `cmake --build <dir> --target package` in a tree configured
# with -DVANTOREL_PACKAGE=ON. It holds the two programs, the data delivered with them
# (/usr/share/vantorel: the sample school and the empty data set the program falls back to when no
# working file exists), and what a desktop needs to offer Vantorel for .vtr files.
include(GNUInstallDirs)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
set(app_id org.vantorel.Vantorel)
file(MAKE_DIRECTORY ${generated})
# Folders as Debian has them, whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)

# The version in the metadata and the changelog is the project's.
configure_file(${packaging}/${app_id}.metainfo.xml.in ${generated}/${app_id}.metainfo.xml @ONLY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)

# The empty data set, built by the program itself so that it is always of the current format.
add_custom_command(OUTPUT ${generated}/empty.vtr
                   COMMAND vantorel-cli build ${packaging}/empty-school.json -o ${generated}/empty.vtr
                   DEPENDS vantorel-cli ${packaging}/empty-school.json VERBATIM)

# The command line's manual from its own --help and --version; the desktop program's is written.
find_program(HELP2MAN help2man REQUIRED)
add_custom_command(OUTPUT ${generated}/vantorel-cli.1
                   COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1
                           "--name=build a school's weekly timetable from the command line"
                           --include=${packaging}/vantorel-cli.h2m --output=${generated}/vantorel-cli.1
                           $<TARGET_FILE:vantorel-cli>
                   DEPENDS vantorel-cli ${packaging}/vantorel-cli.h2m VERBATIM)

# Debian wants manuals and the changelog compressed, reproducibly (-n: no name or time stamp).
set(compressed)
foreach(file ${generated}/vantorel-cli.1 ${packaging}/vantorel.1 ${generated}/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${generated}/${name}.gz
                     COMMAND gzip -9n -c ${file} > ${generated}/${name}.gz
                     DEPENDS ${file} VERBATIM)
  list(APPEND compressed ${generated}/${name}.gz)
endforeach()
add_custom_target(vantorel_package_files ALL DEPENDS ${generated}/empty.vtr ${compressed})

install(TARGETS vantorel vantorel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/sample-school.vtr ${PROJECT_SOURCE_DIR}/data/sample-school.json
              ${generated}/empty.vtr
        DESTINATION ${CMAKE_INSTALL_DATADIR}/vantorel)
install(FILES ${packaging}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/${app_id}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/vantorel-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vantorel.xml)
install(FILES ${generated}/vantorel-cli.1.gz ${generated}/vantorel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vantorel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vantorel developers <developers@vantorel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weekly school timetables, in Arabic and right to left")
# Lines of at most 79 characters as Debian shows them (CPack indents each by one).
set(CPACK_PACKAGE_DESCRIPTION [[
Vantorel builds the weekly timetable of a school, in Arabic and right to
left. The administrator enters days, periods and bell schedules, grades and
sections, subjects, teachers and who teaches what. Vantorel checks the data,
places every lesson so that no teacher or section is double-booked, assigns
substitute duties, and delivers the timetables as printed pages, a
spreadsheet workbook and a JSON document.

The package holds the desktop program (vantorel) and the command-line
program (vantorel-cli), which does the same jobs without a display.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vantorel.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries: the fonts the windows and printed pages name, Qt's Arabic translations
# (the program loads them at start for Qt's own dialogs), and Qt's platform plugins, without which
# the desktop program cannot open a window (Qt only recommends them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-hosny-amiri, fonts-noto-core, qt6-translations-l10n, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
