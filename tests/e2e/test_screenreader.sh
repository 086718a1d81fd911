#!/usr/bin/env bash
# What a screen reader hears: the game on a private session and accessibility bus, read and
# played through AT-SPI alone (screenreader.py): each window by its name, the buttons and
# menus, the board's cells with their press action and where they are, nothing hidden, the
# hint's picture, a press picking a tile up, and "You Win !" after solving by ear; and a
# photo from the command line, its square chosen and played by ear.
# Skips (77) only when the accessibility bus cannot start here.
# Usage: test_screenreader.sh <build>/bin/tessaro
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$0" "$@"

HELPER=$(cd "$(dirname "$0")" && pwd)/screenreader.py
# The system's Python is the one that has the AT-SPI bindings.
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
command -v dbus-launch >/dev/null || {
    echo "$E2E_NAME: dbus-launch is not installed (dbus-x11)" >&2
    exit 2
}
"$PY" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' 2>/dev/null || {
    echo "$E2E_NAME: $PY cannot import pyatspi (python3-pyatspi, gir1.2-atspi-2.0)" >&2
    exit 2
}

skip() {
    echo "SKIP: $*"
    exit 77
}

# What the game says in English. Another language gives its own function with the same
# variables; a name list is separated by "|", menus by new lines (title|item|item…).
expect_english() {
    export SR_START='Tessaro 4.0'
    export SR_START_BUTTONS='START|CANCEL'  # the first one starts the game
    export SR_MAIN="$E2E_MAIN_TITLE"
    export SR_MAIN_BUTTONS='Give Me A Hint !|Load Custom  Image|Next Picture|Previous Picture'
    export SR_MENUS='File    |Play a Photo…|Play quietly|Exit
Board|2 x 2 tiles|3 x 3 tiles|4 x 4 tiles (standard)|5 x 5 tiles|6 x 6 tiles
 Help|How to Use|Ordering Information|License Agreement|About'
    export SR_CELL='tile {tile} of {cells}, row {row}, column {column}, {place}'
    export SR_IN_PLACE='in place'
    export SR_NOT_IN_PLACE='not in place'
    export SR_EMPTY='empty'
    export SR_HINT_BUTTON='Give Me A Hint !'
    export SR_HINT=' Your Tessaro Hint ! '
    export SR_HINT_PICTURE='The whole picture'
    export SR_HINT_CLOSE='Close'
    export SR_WIN='You Win !'
    export SR_WIN_OK='OK !'
    export SR_CHOOSER='Choose a square of your photo'
    export SR_CHOOSER_FRAME='The square to play'
    export SR_CHOOSER_KEYS='Arrow keys move the frame, plus and minus make it bigger or smaller, Return plays the square, Escape cancels.'
    export SR_CHOOSER_PLAY='Play !'
    export SR_CHOOSER_CANCEL='Cancel'
}

expect_german() {
    expect_english  # what stays as it is: the window titles
    export SR_START_BUTTONS='LOS!|BEENDEN'
    export SR_MAIN_BUTTONS='Gib mir einen Tipp!|Eigenes Bild laden|Nächstes Bild|Voriges Bild'
    export SR_MENUS='Datei    |Ein Foto spielen…|Ohne Ton spielen|Beenden
Brett|2 x 2 Teile|3 x 3 Teile|4 x 4 Teile (Standard)|5 x 5 Teile|6 x 6 Teile
 Hilfe|So wird gespielt|Bestellinformationen|Lizenzvereinbarung|Über Tessaro'
    export SR_CELL='Teil {tile} von {cells}, Reihe {row}, Spalte {column}, {place}'
    export SR_IN_PLACE='am richtigen Platz'
    export SR_NOT_IN_PLACE='noch nicht am richtigen Platz'
    export SR_EMPTY='leer'
    export SR_HINT_BUTTON='Gib mir einen Tipp!'
    export SR_HINT=' Dein Tipp! '
    export SR_HINT_PICTURE='Das ganze Bild'
    export SR_HINT_CLOSE='Schließen'
    export SR_WIN='Gelöst!'
    export SR_WIN_OK='OK!'
}

expect_french() {
    expect_english  # what stays as it is: the window titles
    export SR_START_BUTTONS='JOUER|QUITTER'
    export SR_MAIN_BUTTONS='Donne-moi un indice !|Charger mon image|Image suivante|Image précédente'
    export SR_MENUS='Fichier    |Jouer une photo…|Jouer en silence|Quitter
Plateau|2 x 2 pièces|3 x 3 pièces|4 x 4 pièces (standard)|5 x 5 pièces|6 x 6 pièces
 Aide|Comment jouer|Informations de commande|Contrat de licence|À propos de Tessaro'
    export SR_CELL='pièce {tile} sur {cells}, ligne {row}, colonne {column}, {place}'
    export SR_IN_PLACE='à sa place'
    export SR_NOT_IN_PLACE='pas encore à sa place'
    export SR_EMPTY='vide'
    export SR_HINT_BUTTON='Donne-moi un indice !'
    export SR_HINT=' Ton indice ! '
    export SR_HINT_PICTURE='L’image entière'
    export SR_HINT_CLOSE='Fermer'
    export SR_WIN='Gagné !'
    export SR_WIN_OK='OK !'
}

# listen <language> <board side> <expectations> [game argument…]: plays one game in that
# language (a LANGUAGE value such as "de", or "" for English) on that board by AT-SPI alone and
# checks what is heard.
listen() {
    local language=$1 side=$2 run="screenreader-${1:-en}-$2"
    "$3"
    export SR_GRID=$side
    local args=()
    [ "$side" -eq 4 ] || args=(--grid "$side")
    args+=("${@:4}")
    e2e_log "$run: LANGUAGE=$language ${args[*]}"
    E2E_LANGUAGE=$language e2e_start_game "${args[@]}"
    if ! timeout 120 "$PY" "$HELPER" play "$E2E_GAME_PID" >"$E2E_WORK/$run.log" 2>&1; then
        cat "$E2E_WORK/$run.log" >&2
        e2e_shot "$run"
        e2e_fail "$run: the screen reader heard something wrong (log above)"
    fi
    cat "$E2E_WORK/$run.log"
    e2e_stop_pid "$E2E_GAME_PID"
    E2E_GAME_PID=""
}

e2e_start_x

# A session bus of our own: the accessibility bus is started from it on demand, with this
# display, and no desktop's screen reader or bus is reached.
unset AT_SPI_BUS_ADDRESS
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
bus=$(dbus-launch --sh-syntax) && eval "$bus"
[ -n "${DBUS_SESSION_BUS_PID:-}" ] || skip "dbus-launch could not start a session bus"
E2E_HELPER_PIDS+=("$DBUS_SESSION_BUS_PID")
timeout 60 "$PY" "$HELPER" probe >"$E2E_WORK/probe.log" 2>&1 || {
    cat "$E2E_WORK/probe.log" >&2
    skip "the AT-SPI accessibility bus does not start here"
}
# The game reports to the bus whether or not a screen reader has asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

listen "" 4 expect_english
listen de 4 expect_german
listen fr 4 expect_french
listen "" 5 expect_english
listen "" 4 expect_english --fullscreen
# Another language or board size is one more line.

# A camera's photo from the command line, played by ear: the Chooser heard with its keys,
# Play pressed, and the board showing the middle square of the upright photo, solved.
"$PY" "$(dirname "$0")/photo.py" make "$E2E_WORK"
expect_english
export SR_GRID=4
E2E_LANGUAGE="" e2e_start_game "$E2E_WORK/Holiday PHOTO.JPG"
for step in photo solve; do
    if ! timeout 120 "$PY" "$HELPER" "$step" "$E2E_GAME_PID" >"$E2E_WORK/photo-$step.log" 2>&1; then
        cat "$E2E_WORK/photo-$step.log" >&2
        e2e_shot "photo-$step"
        e2e_fail "photo: the screen reader heard something wrong (log above)"
    fi
    cat "$E2E_WORK/photo-$step.log"
    [ "$step" = solve ] && break
    # What was dealt is the photo's square, as seen on the screen.
    main=$(e2e_wait_name "$E2E_MAIN_RE" 10) || e2e_fail "photo: no Main window"
    e2e_shot photo
    e2e_measure_main "$main" "$E2E_SHOT"
    mapfile -t shows < <(python3 "$(dirname "$0")/photo.py" board "$E2E_SHOT" "$BX" "$BY" 4 \
        "$E2E_WORK/centre.png")
    [ "$(printf '%s\n' "${shows[@]:0:16}" | sort -n | uniq | wc -l)" -eq 16 ] &&
        awk -v off="${shows[16]}" 'BEGIN { exit !(off < 12) }' ||
        e2e_fail "photo: the board is not the photo's middle square (see $E2E_SHOT)"
    e2e_log "photo: the board shows the photo's middle square (mean difference ${shows[16]})"
done
e2e_stop_pid "$E2E_GAME_PID"
E2E_GAME_PID=""

echo "PASS: $E2E_NAME"
