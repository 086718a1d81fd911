# Installs Tessaro like a desktop game (executable, data folder, menu entry, software-centre
# listing, icons, manual page, copyright) and builds a Debian package of it with CPack.
# The folders themselves are set in dirs.cmake.
install(TARGETS tessaro RUNTIME DESTINATION ${TESSARO_INSTALL_BINDIR})
# A stripped install (cpack, `cmake --install --strip`) also drops the compiler's version
# notes, as Debian's own packaging does; `strip` alone keeps them.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TESSARO_INSTALL_BINDIR}/tessaro\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")
# These folders are generated into <build>/bin by the build, not kept in the source tree.
# The help pages are what the game's help viewer shows, so they stay with its data and not
# under share/doc, which a system may leave out of every package it installs (dpkg's
# path-exclude). lintian notes them as documentation outside share/doc, an info only.
install(DIRECTORY
    ${CMAKE_BINARY_DIR}/bin/audio
    ${CMAKE_BINARY_DIR}/bin/help
    ${CMAKE_BINARY_DIR}/bin/sample
    DESTINATION ${TESSARO_INSTALL_DATADIR})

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

# The licences of the game and of the fonts built into it, in Debian's machine-readable
# form; the changelog and the manual page compressed as Debian wants them (no name or time
# stamp in the gzip header, so the package is reproducible).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${TESSARO_INSTALL_DOCDIR})
set(_tessaro_gz_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging/gz)
set(_tessaro_gz "")
foreach(pair "changelog:changelog.Debian" "tessaro.6:tessaro.6")
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 src)
    list(GET pair 1 name)
    add_custom_command(OUTPUT ${_tessaro_gz_dir}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_tessaro_gz_dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/${src} ${_tessaro_gz_dir}/${name}
        COMMAND gzip -9nf ${_tessaro_gz_dir}/${name}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${src}
        COMMENT "Compressing ${name}"
        VERBATIM)
    list(APPEND _tessaro_gz ${_tessaro_gz_dir}/${name}.gz)
endforeach()
add_custom_target(tessaro_docs ALL DEPENDS ${_tessaro_gz})
install(FILES ${_tessaro_gz_dir}/changelog.Debian.gz DESTINATION ${TESSARO_INSTALL_DOCDIR})
install(FILES ${_tessaro_gz_dir}/tessaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The lintian tags that do not apply to this package, each with its reason.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian/tessaro
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# Debian package: `cpack` in the build folder writes tessaro_<version>-1_<arch>.deb. It holds
# what this build installs, so the build's hardening (packaging/buildflags.cmake) is the
# package's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VENDOR "Pebblewick Software")
set(CPACK_PACKAGE_CONTACT "Pebblewick Software <games@pebblewick.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.pebblewick.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-tile swap puzzle for young children")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Debian revision 1 of upstream 4.0.0: the version the changelog names.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pebblewick Software <games@pebblewick.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this text as the package's one-line description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A picture is cut into square tiles, 4 x 4 of them unless a
board from 2 x 2 to 6 x 6 is chosen, and the tiles are mixed up; the child
swaps two tiles at a time with the mouse until the picture is whole again.
Sixty pictures come with the game, and a 400 x 400 photo or drawing of your
own makes a puzzle too.")
# The libraries the game links are found by dpkg-shlibdeps. The music needs a General MIDI
# soundfont, which nothing links, so it is named here; without one the music stays silent.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Music is optional and FluidSynth is opened at run time, so shlibdeps cannot see it.
# qt6-wayland lets Wayland desktops show the game natively rather than through XWayland.
# qt6-image-formats-plugins lets a family's WebP and TIFF photos become puzzles; without it they
# are refused by name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libfluidsynth3, timgm6mb-soundfont | sf2-soundfont-gm, qt6-wayland, qt6-image-formats-plugins")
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
                ${TESSARO_INSTALL_BINDIR} ${TESSARO_INSTALL_DATADIR} ${CMAKE_INSTALL_DATADIR})
    add_test(NAME packaging/manual
        COMMAND bash ${_tessaro_pkg_tests}/manual.sh $<TARGET_FILE:tessaro>
                ${CMAKE_CURRENT_LIST_DIR}/tessaro.6 "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
    add_test(NAME packaging/command_line
        COMMAND bash ${_tessaro_pkg_tests}/command_line.sh $<TARGET_FILE:tessaro>
                ${PROJECT_VERSION})
    # Builds the .deb and runs lintian on it. Only a hardened build makes the package Debian
    # would ship; any other (Debug, sanitizers) skips, saying why.
    add_test(NAME packaging/deb
        COMMAND bash ${_tessaro_pkg_tests}/deb.sh ${CMAKE_BINARY_DIR} ${TESSARO_HARDENED})
    set_tests_properties(packaging/desktop_entry packaging/metainfo packaging/licence
        packaging/install_tree packaging/manual packaging/command_line packaging/deb
        PROPERTIES LABELS packaging SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
