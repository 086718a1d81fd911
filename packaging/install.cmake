# Installs Tessaro like a desktop game (program folder, launcher, menu entry, software-centre
# listing, icons, licences) and builds a Debian package of it with CPack.
include(GNUInstallDirs)

set(TESSARO_APP_ID example.pebblewick.Tessaro)

# The game reads audio/, help/ and sample/ from beside its executable, so they share one
# folder. It goes under lib/, not share/: the executable is built for one architecture, and
# lib/<package> is where a package keeps programs that users start through a launcher.
set(TESSARO_INSTALL_PROGDIR "lib/tessaro" CACHE STRING
    "Folder, relative to the install prefix, for the executable and its audio, help and samples")
set(TESSARO_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/tessaro")

install(TARGETS tessaro RUNTIME DESTINATION ${TESSARO_INSTALL_PROGDIR})
# These folders are generated into <build>/bin by the build, not kept in the source tree.
install(DIRECTORY
    ${CMAKE_BINARY_DIR}/bin/audio
    ${CMAKE_BINARY_DIR}/bin/help
    ${CMAKE_BINARY_DIR}/bin/sample
    DESTINATION ${TESSARO_INSTALL_PROGDIR})

# The launcher on PATH is a relative symlink: the game resolves it to find its folder, and a
# relative link stays right under any prefix or DESTDIR, including inside the .deb.
file(RELATIVE_PATH _tessaro_link_target
    /${CMAKE_INSTALL_BINDIR} /${TESSARO_INSTALL_PROGDIR}/tessaro)
set(_tessaro_link ${CMAKE_CURRENT_BINARY_DIR}/packaging/tessaro)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(CREATE_LINK ${_tessaro_link_target} ${_tessaro_link} SYMBOLIC)
install(FILES ${_tessaro_link} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TESSARO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TESSARO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the cube artwork at the sizes desktops and software centres ask for. The 32 and 256
# pixel ones are the same images the game shows; the others are rendered here.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(_tessaro_icon_svg ${CMAKE_SOURCE_DIR}/resources/art/main/cube.svg)
set(_tessaro_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging/icons)
set(_tessaro_icon_pngs "")
foreach(size 16 24 48 64 128 512)
    set(png ${_tessaro_icon_dir}/${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_tessaro_icon_dir}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${_tessaro_icon_svg} -o ${png}
        DEPENDS ${_tessaro_icon_svg}
        COMMENT "Rendering ${size} px icon"
        VERBATIM)
    list(APPEND _tessaro_icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TESSARO_APP_ID}.png)
endforeach()
add_custom_target(tessaro_icons ALL DEPENDS ${_tessaro_icon_pngs})
add_dependencies(tessaro_icons tessaro_resources)  # makes cube.png and cube256.png
install(FILES ${CMAKE_BINARY_DIR}/resources/art/cube.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME ${TESSARO_APP_ID}.png)
install(FILES ${CMAKE_BINARY_DIR}/resources/art/cube256.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${TESSARO_APP_ID}.png)
install(FILES ${_tessaro_icon_svg}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TESSARO_APP_ID}.svg)

# The game's licence, and the licences of the fonts embedded in it.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${TESSARO_INSTALL_DOCDIR})
install(FILES
    ${CMAKE_SOURCE_DIR}/resources/fonts/LICENSES.md
    ${CMAKE_SOURCE_DIR}/resources/fonts/DejaVu-copyright.txt
    ${CMAKE_SOURCE_DIR}/resources/fonts/Liberation-copyright.txt
    ${CMAKE_SOURCE_DIR}/resources/fonts/ComicNeue-copyright.txt
    DESTINATION ${TESSARO_INSTALL_DOCDIR}/fonts)

# Debian package: `cpack` in the build folder writes tessaro_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VENDOR "Pebblewick Software")
set(CPACK_PACKAGE_CONTACT "Pebblewick Software <games@pebblewick.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.pebblewick.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-tile swap puzzle for young children")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pebblewick Software <games@pebblewick.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this text as the package's one-line description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A picture is cut into sixteen square tiles and the tiles
are mixed up; the child swaps two tiles at a time with the mouse until the
picture is whole again. Sixty pictures come with the game, and a 400 x 400
photo or drawing of your own makes a puzzle too.")
# The libraries the game links are found by dpkg-shlibdeps. The music needs a General MIDI
# soundfont, which nothing links, so it is named here; without one the music stays silent.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Music is optional and FluidSynth is opened at run time, so shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libfluidsynth3, timgm6mb-soundfont | sf2-soundfont-gm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Packaging checks run with the other tests; they exit 77 to skip when a tool is missing.
if(BUILD_TESTING OR TRUE)
    set(_tessaro_pkg_tests ${CMAKE_SOURCE_DIR}/tests/packaging)
    add_test(NAME packaging/desktop_entry
        COMMAND bash ${_tessaro_pkg_tests}/validate.sh desktop
                ${CMAKE_CURRENT_LIST_DIR}/${TESSARO_APP_ID}.desktop)
    add_test(NAME packaging/metainfo
        COMMAND bash ${_tessaro_pkg_tests}/validate.sh metainfo
                ${CMAKE_CURRENT_LIST_DIR}/${TESSARO_APP_ID}.metainfo.xml)
    add_test(NAME packaging/licence
        COMMAND bash ${_tessaro_pkg_tests}/licence.sh ${CMAKE_SOURCE_DIR})
    add_test(NAME packaging/install_tree
        COMMAND bash ${_tessaro_pkg_tests}/install_tree.sh ${CMAKE_BINARY_DIR} ${TESSARO_APP_ID}
                ${TESSARO_INSTALL_PROGDIR} ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR})
    set_tests_properties(packaging/desktop_entry packaging/metainfo packaging/licence
        packaging/install_tree PROPERTIES LABELS packaging SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
