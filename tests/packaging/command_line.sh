#!/usr/bin/env bash
# What the game answers on the command line, with no display at all: --help and --version
# print and exit 0, anything it does not understand is refused with exit status 2, in the
# player's language. If the game opened a window instead, it would find no display and say
# so with exit status 3, or the run would time out. Started with no desktop session to reach,
# the game says that in one plain line and exits with status 3, without Qt's abort.
# Usage: command_line.sh <tessaro executable> <version>
set -u
bin=$1
version=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A runtime folder of its own, so no Wayland socket of the desktop running the tests is found.
mkdir -m 700 "$tmp/run"
fail=0
bad() {
    echo "FAIL: $*"
    fail=1
}

# Variables for the next runs, set by `with`: a language, a display that does not answer.
ENV=()
# Seconds a run may take.
limit=10

# run <args...>: runs the game without any display, in English unless ENV says otherwise,
# leaving RC, OUT and ERR.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$tmp/run" LANGUAGE=en "${ENV[@]}" timeout "$limit" "$bin" "$@" \
        >"$tmp/out" 2>"$tmp/err" </dev/null
    RC=$?
    OUT=$(cat "$tmp/out")
    ERR=$(cat "$tmp/err")
}

# expect <rc> <stdout pattern> <stderr pattern> <args...>: patterns are extended regular
# expressions the whole output must contain; "" means that stream must stay empty.
expect() {
    local rc=$1 out=$2 err=$3
    shift 3
    run "$@"
    local what="tessaro $*"
    [ "$RC" -eq "$rc" ] || bad "$what exited with $RC, expected $rc"
    if [ -z "$out" ]; then
        [ -z "$OUT" ] || bad "$what printed on stdout: $OUT"
    else
        grep -Eq -- "$out" <<<"$OUT" || bad "$what: stdout lacks /$out/: $OUT"
    fi
    if [ -z "$err" ]; then
        [ -z "$ERR" ] || bad "$what printed on stderr: $ERR"
    else
        grep -Eq -- "$err" <<<"$ERR" || bad "$what: stderr lacks /$err/: $ERR"
    fi
}

version_re="^Tessaro ${version//./\\.}\$"
expect 0 '^Usage: tessaro \[options\]' '' --help
expect 0 '^Usage: tessaro \[options\]' '' -h
# The help names every option the game takes, and none of Qt's own.
run --help
for option in --help --version --grid; do
    grep -q -- "$option" <<<"$OUT" || bad "--help does not mention $option"
done
grep -q -- "-platform" <<<"$OUT" && bad "--help lists Qt's own -platform option"

expect 0 "$version_re" '' --version
expect 0 "$version_re" '' -v
# Qt's own options are left for Qt, so they go with ours.
expect 0 "$version_re" '' -platform offscreen --version
expect 0 "$version_re" '' --style=fusion --version

# Mistakes: a clear message on stderr, nothing on stdout, exit status 2; even when --help or
# --version is also given, nothing is started.
expect 2 '' "^tessaro: Unknown option 'bogus'\.\$" --bogus
grep -q "^Try 'tessaro --help' for more information\.\$" <<<"$ERR" ||
    bad "the message for --bogus does not point at --help: $ERR"
expect 2 '' "Unknown option 'bogus'" --version --bogus
# One photo at most; the help names it.
expect 2 '' "Unexpected argument 'b\.jpg': the game takes one photo\.\$" a.jpg b.jpg
expect 0 '^Usage: tessaro \[options\] \[photo\]' '' --help
grep -Eq -- '^ +photo +A photo to play' <<<"$OUT" || bad "--help does not describe the photo: $OUT"
expect 2 '' "Missing value after '-platform'" -platform
expect 2 '' "Unexpected value after '--help'" --help=yes
# Board sizes the game does not offer.
for size in 1 7 0 x 3.5 ''; do
    expect 2 '' "^tessaro: --grid takes a board size from 2 to 6, not '$size'\.\$" "--grid=$size"
done
expect 2 '' "Missing value after '--grid'" --grid
expect 0 "$version_re" '' --grid 6 --version

# with <VAR=value...> -- <expect's arguments>: expect, with those variables set.
with() {
    ENV=()
    while [ "$1" != -- ]; do
        ENV+=("$1")
        shift
    done
    shift
    expect "$@"
    ENV=()
}

# In the player's language: the help, Qt's words in it and the game's, and the mistakes.
with LANGUAGE=de -- 0 '^Aufruf: tessaro \[Optionen\]' '' --help
grep -q -- "--grid <n> *Auf einem Brett mit <n> x <n> Teilen spielen" <<<"$OUT" ||
    bad "LANGUAGE=de --help does not describe --grid in German: $OUT"
with LANGUAGE=de -- 2 '' "^tessaro: Unbekannte Option 'bogus'\.\$" --bogus
grep -q '^„tessaro --help“ zeigt mehr dazu\.$' <<<"$ERR" ||
    bad "LANGUAGE=de --bogus does not point at --help in German: $ERR"
with LANGUAGE=de -- 2 '' '^tessaro: --grid erwartet eine Brettgröße von 2 bis 6, nicht „9“\.$' --grid 9
with LANGUAGE= LANG=fr_FR.UTF-8 -- 0 '^Utilisation : tessaro \[options\]' '' --help
# Qt's catalogue for Swedish lacks the parser's words; the game carries them.
with LANGUAGE=sv -- 0 '^Användning: tessaro \[flaggor\]' '' --help
with LANGUAGE=sv -- 2 '' '^tessaro: Okänd flagga ”bogus”\.$' --bogus
# A plain C locale is English, whatever LANGUAGE says.
with LANGUAGE=de LC_ALL=C -- 0 '^Usage: tessaro \[options\]' '' --help

# No desktop session: one plain line naming where the game looked, and status 3. The help
# still answers without one.
no_session='^tessaro: no desktop session could be reached \(%s\)$'
# shellcheck disable=SC2059  # the pattern is the format
{
    expect 3 '' "$(printf "$no_session" 'DISPLAY is not set')"
    with DISPLAY=:99 -- 3 '' "$(printf "$no_session" 'the X display :99 does not answer')"
    with WAYLAND_DISPLAY=nowhere -- 3 '' \
        "$(printf "$no_session" 'the Wayland display nowhere does not answer; DISPLAY is not set')"
    with WAYLAND_DISPLAY=nowhere DISPLAY=:99 QT_QPA_PLATFORM=wayland -- 3 '' \
        "$(printf "$no_session" 'the Wayland display nowhere does not answer')"
    with DISPLAY=:99 -- 3 '' "$(printf "$no_session" 'the X display :99 does not answer')" \
        -platform xcb --grid 3
}
with DISPLAY=:99 LANGUAGE=de -- 3 '' \
    '^tessaro: keine Desktop-Sitzung erreichbar \(das X-Display :99 antwortet nicht\)$'
# Only that line: none of Qt's reports of each platform it tried, nor its abort.
with WAYLAND_DISPLAY=nowhere DISPLAY=:99 -- 3 '' 'no desktop session'
[ "$(wc -l <<<"$ERR")" -eq 1 ] || bad "more than one line without a desktop session: $ERR"
grep -Eq 'Reinstalling|qt\.qpa|wl_display|Aborted' <<<"$ERR" && bad "Qt's abort shows: $ERR"
with DISPLAY=:99 -- 0 "$version_re" '' --version

# A platform that needs no display still starts the game: it is running when time runs out.
for start in "QT_QPA_PLATFORM=offscreen --" "DISPLAY=:99 -- -platform offscreen"; do
    read -ra words <<<"$start"
    ENV=("${words[0]}")
    limit=3
    run "${words[@]:2}" --quiet
    limit=10
    ENV=()
    [ "$RC" -eq 124 ] || bad "$start: the game exited with $RC instead of playing: $ERR"
done

[ $fail -eq 0 ] && echo "the command line answers without a display"
exit $fail
