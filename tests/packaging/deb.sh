#!/usr/bin/env bash
# Builds the Debian package from the build folder, as `cpack` does, and has lintian check it
# as Debian's archive would: no error and no warning. Infos may stay where the install rules
# say why, except the hardening ones: the build must really be hardened.
# Usage: deb.sh <build dir> <ON if the build has the hardening flags>
# Exits 77 (skipped) when lintian is missing or the build is not one to package.
set -u
build=$1
hardened=$2

for tool in lintian dpkg-deb cpack; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian: lintian, dpkg, cmake)"
        exit 77
    fi
done
case $hardened in
ON | TRUE | 1) ;;
*)
    echo "SKIP: this build has no hardening flags (a Debug or sanitizer build, or no dpkg-buildflags)"
    exit 77
    ;;
esac

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
bad() {
    echo "FAIL: $*"
    fail=1
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
debs=("$tmp"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    ls -l "$tmp"
    echo "FAIL: cpack made ${#debs[@]} packages, expected one .deb"
    exit 1
fi
deb=${debs[0]}
echo "built ${deb##*/} ($(du -k "$deb" | cut -f1) KB)"

# The changelog's newest entry is the version the package carries.
dpkg-deb -x "$deb" "$tmp/root"
version=$(dpkg-deb -f "$deb" Version)
changelog=$(zcat "$tmp/root/usr/share/doc/tessaro/changelog.Debian.gz" 2>/dev/null | head -1)
[[ $changelog == "tessaro ($version) "* ]] ||
    bad "the package is version $version but its changelog begins: $changelog"

# lintian prints every tag, infos and pedantic ones included, so the log shows them all; it
# fails on errors and warnings. Tags that do not apply are overridden in packaging/lintian/,
# each with its reason.
lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "$deb" \
    >"$tmp/lintian.log" 2>&1
rc=$?
cat "$tmp/lintian.log"
[ $rc -eq 0 ] || bad "lintian found errors or warnings (exit $rc)"
grep -E '^[EIPW]: [^ ]+: hardening-' "$tmp/lintian.log" && bad "the packaged game is not fully hardened"

[ $fail -eq 0 ] && echo "lintian passes ${deb##*/}"
exit $fail
