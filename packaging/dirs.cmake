# Where Tessaro is installed: read before the game's libraries are made, since the data
# folder's path relative to the executable is compiled into the game.
include(GNUInstallDirs)

set(TESSARO_APP_ID example.pebblewick.Tessaro)

# Where Debian puts a game: the executable in games/ (on PATH for every user) and the files
# it reads, which are the same on every architecture, in share/games/tessaro. The game finds
# that folder from its own, through the relative path compiled into it (desktop/); run from the
# build folder it reads them from beside itself instead.
set(TESSARO_INSTALL_BINDIR "games" CACHE STRING
    "Folder, relative to the install prefix, for the executable")
set(TESSARO_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/games/tessaro" CACHE STRING
    "Folder, relative to the install prefix, for the game's audio, help and samples")
set(TESSARO_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/tessaro")
file(RELATIVE_PATH TESSARO_DATA_FROM_BIN /${TESSARO_INSTALL_BINDIR} /${TESSARO_INSTALL_DATADIR})
