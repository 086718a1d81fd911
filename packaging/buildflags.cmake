# Compiles and links with the hardening flags Debian builds its packages with, so the game
# `cpack` packages from this build is hardened the same way: stack protector, fortified libc
# calls, format checks, a position-independent executable, and read-only relocations resolved
# at start (RELRO + BIND_NOW). The flags come from dpkg-buildflags, asked for every hardening
# feature (BIND_NOW is not on by default); where it is missing (not Debian) nothing is added.
#
# Left out of Debug builds (fortified calls need optimisation, and glibc warns without it)
# and of sanitizer builds (fortified calls hide overflows from AddressSanitizer).
option(TESSARO_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" ON)

set(TESSARO_HARDENED OFF)
if(TESSARO_HARDENING AND NOT TESSARO_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    if(DPKG_BUILDFLAGS)
        set(TESSARO_HARDENED ON)
    else()
        message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
    endif()
endif()

if(TESSARO_HARDENED)
    # Run in the source folder: the file-prefix map it adds then turns source paths in debug
    # information into relative ones, as in a Debian build.
    foreach(var CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${var}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(TESSARO_DEB_${var} UNIX_COMMAND "${flags}")
    endforeach()
    # The build type decides optimisation and debug information, not these.
    list(FILTER TESSARO_DEB_CXXFLAGS EXCLUDE REGEX "^-(O.*|g)$")
    add_compile_options(${TESSARO_DEB_CPPFLAGS} ${TESSARO_DEB_CXXFLAGS})
    add_link_options(${TESSARO_DEB_LDFLAGS})
    # Debian's compiler makes PIE by default; asking for it keeps that true elsewhere.
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    message(STATUS "Hardening flags: ${TESSARO_DEB_CPPFLAGS} ${TESSARO_DEB_CXXFLAGS} "
                   "${TESSARO_DEB_LDFLAGS} -fPIE -pie")
endif()
