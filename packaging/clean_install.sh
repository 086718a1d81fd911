#!/usr/bin/env bash
# What installing the game costs on a clean Debian 12: builds a minimal bookworm (debootstrap
# --variant=minbase) in a scratch folder, installs the given package there with apt as a user
# would, and prints how many packages came with it, how much was downloaded and how much disk
# it took. Then the biggest packages pulled, each with the dependency chain that pulled it, and
# the libraries the game links but does not use, so it is clear what to cut.
#
#   packaging/clean_install.sh build-bench/tessaro_4.0.0-1_amd64.deb
#   MIRROR=http://deb.debian.org/debian packaging/clean_install.sh tessaro_*.deb
#   NO_RECOMMENDS=1 ...      install with --no-install-recommends, as some users do
#   KEEP=1 ...               leave the chroot in place to look around (path printed at the end)
#   CACHE_DIR=/var/cache/x   let debootstrap keep its packages there between runs
#   TOP=25 ...               how many of the biggest packages to list (default 20)
#
# Needs root (debootstrap, chroot, mount) and the network to a Debian mirror. Installs
# debootstrap with apt-get if it is missing. Unmounts and removes everything it made on exit.
# dpkg-query formats are ${Field} in single quotes on purpose.
# shellcheck disable=SC2016
set -euo pipefail

usage() {
    echo "usage: $0 <tessaro_*.deb>" >&2
    exit 2
}
(($# == 1)) || usage
deb=$(realpath -e "$1")
[[ $deb == *.deb ]] || usage
((EUID == 0)) || { echo "clean_install.sh: run as root (debootstrap, chroot, mount)" >&2; exit 2; }
suite=bookworm
top=${TOP:-20}
keep=${KEEP:-0}
no_recommends=${NO_RECOMMENDS:-0}

# The mirror this machine's apt uses for bookworm, one-line or deb822 sources alike, so the
# figures come from the same archive the machine builds against.
host_uri() {  # host_uri <suite>: the first URI that serves <suite>
    local want=$1 f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] || continue
        cat "$f"
        echo  # a blank line ends a deb822 stanza: the file's last one too
    done | awk -v want="$want" '
        function stanza() {
            if (uris != "" && types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " want " ")) {print uris; exit}
            types = uris = suites = ""
        }
        /^[[:space:]]*#/ {next}
        /^deb[[:space:]]/ {
            sub(/\[[^]]*\][[:space:]]*/, "")  # options such as [signed-by=...]
            if ($3 == want) {print $2; exit}
            next
        }
        /^[[:space:]]*$/ {stanza(); next}
        /^Types:/  {sub(/^Types:[[:space:]]*/, ""); types = $0}
        /^URIs:/   {sub(/^URIs:[[:space:]]*/, ""); uris = $1}
        /^Suites:/ {sub(/^Suites:[[:space:]]*/, ""); suites = $0}' || true  # awk stops at the first
}
mirror=${MIRROR:-$(host_uri "$suite")}
mirror=${mirror:-http://deb.debian.org/debian}
security=${SECURITY_MIRROR:-$(host_uri "$suite-security")}

if ! command -v debootstrap >/dev/null; then
    echo "clean_install.sh: installing debootstrap" >&2
    apt-get install -y -qq debootstrap >/dev/null
fi

work=$(mktemp -d "${TMPDIR:-/var/tmp}/tessaro-clean.XXXXXX")
root=$work/root
log=$work/log
mkdir "$root"
cleanup() {
    # Everything mounted below the chroot, deepest first, before anything is removed.
    local m
    for m in $(findmnt -rn -o TARGET | grep -F "$root/" | sort -r); do
        umount -l "$m" 2>/dev/null || true
    done
    if ((keep)); then
        echo "chroot kept in $root (logs beside it)"
    elif ! findmnt -rn -o TARGET | grep -qF "$root/"; then
        rm -rf --one-file-system "$work"
    else
        echo "clean_install.sh: something is still mounted under $root: left in place" >&2
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

in_root() {  # runs a command in the chroot with a plain, predictable environment
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }  # KiB -> MiB (apt counts 10^6)

echo "debootstrap --variant=minbase $suite from $mirror ..."
bootstrap=(debootstrap --variant=minbase)
[[ -n ${CACHE_DIR:-} ]] && mkdir -p "$CACHE_DIR" && bootstrap+=("--cache-dir=$CACHE_DIR")
if ! "${bootstrap[@]}" "$suite" "$root" "$mirror" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "clean_install.sh: debootstrap failed (log $log)" >&2
    keep=1
    exit 1
fi

# The same sources a bookworm user has: the release, its updates and security.
{
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    if [[ -n $security ]]; then echo "deb $security $suite-security main"; fi
} >"$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# No service may start inside the chroot (dbus and the like have start-up scripts).
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev/pts "$root/dev/pts"

in_root apt-get update -qq >>"$log" 2>&1
in_root apt-get clean
in_root dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | awk '/^ii/ {print $2}' | sort \
    >"$work/before"
du_before=$(du -sxk "$root" | cut -f1)

cp "$deb" "$root/tmp/"
pkg=/tmp/$(basename "$deb")
# What apt means to do, with and without the Recommends, before it does it.
would_install() { in_root apt-get install -s "$@" "$pkg" 2>/dev/null | grep -c '^Inst ' || true; }
with_rec=$(would_install)
without_rec=$(would_install --no-install-recommends)
install=(apt-get install -y)
((no_recommends)) && install+=(--no-install-recommends)
echo "${install[*]} ./$(basename "$deb") in the chroot ..."
in_root "${install[@]}" "$pkg" >"$work/install" 2>&1 || {
    tail -n 30 "$work/install" >&2
    echo "clean_install.sh: the install failed (log $work/install)" >&2
    exit 1
}
# What apt fetched, before the cache is emptied: the downloaded size, exactly.
download_kb=$(find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -printf '%s\n' |
    awk '{s += $1} END {printf "%d", s / 1024}')
need_line=$(grep -m1 -E '^Need to get' "$work/install" || echo "Need to get: (not printed)")
after_line=$(grep -m1 -E '^After this operation' "$work/install" || echo "")
in_root apt-get clean
rm -f "$root$pkg"
du_after=$(du -sxk "$root" | cut -f1)

in_root dpkg-query -W -f '${db:Status-Abbrev}${Package}\t${Installed-Size}\n' | awk '/^ii/ {print $2 "\t" $3}' |
    sort >"$work/sizes"
cut -f1 "$work/sizes" >"$work/after"
comm -13 "$work/before" "$work/after" >"$work/added"
added=$(wc -l <"$work/added")
installed_kb=$(awk -F'\t' 'NR == FNR {a[$1]; next} ($1 in a) {s += $2} END {print s + 0}' \
    "$work/added" "$work/sizes")

echo
echo "== tessaro $(dpkg-deb -f "$deb" Version) on a clean Debian 12 (minbase$( ((no_recommends)) && echo ", no Recommends"))"
printf '%-44s %s\n' "packages added (tessaro included)" "$added"
printf '%-44s %s\n' "downloaded (.deb files fetched)" "$(mb "$download_kb")"
printf '%-44s %s\n' "Installed-Size of the added packages" "$(mb "$installed_kb")"
printf '%-44s %s -> %s = +%s\n' "du of the chroot before -> after" "$(mb "$du_before")" \
    "$(mb "$du_after")" "$(mb $((du_after - du_before)))"
echo "apt said: $need_line"
[[ -n $after_line ]] && echo "apt said: $after_line"
printf '%-44s %s\n' "goal" "<= 110 packages, <= 300 MB on disk"

# Why each package came: a breadth-first walk from tessaro over the installed packages'
# Pre-Depends, Depends and Recommends (the first installed alternative of each, virtual
# names through Provides), keeping the first way each package was reached.
in_root dpkg-query -W \
    -f '${db:Status-Abbrev}\t${Package}\t${Pre-Depends}, ${Depends}\t${Recommends}\t${Provides}\n' |
    awk -F'\t' '$1 ~ /^ii/' >"$work/deps"
awk -F'\t' -v top="$top" '
    function clean(d) {gsub(/\([^)]*\)/, "", d); gsub(/:any/, "", d); gsub(/[[:space:]]/, "", d); return d}
    function resolve(alts,   n, a, i) {  # first installed alternative, through Provides
        n = split(alts, a, "|")
        for (i = 1; i <= n; i++) {
            if (a[i] in inst) return a[i]
            if (a[i] in prov) return prov[a[i]]
        }
        return ""
    }
    FILENAME == ARGV[1] {
        inst[$2]; dep[$2] = clean($3); rec[$2] = clean($4)
        n = split(clean($5), pv, ","); for (i = 1; i <= n; i++) if (pv[i] != "" && !(pv[i] in prov)) prov[pv[i]] = $2
        next
    }
    FILENAME == ARGV[2] {added[$1]; next}
    {size[$1] = $2}
    END {
        q[1] = "tessaro"; how["tessaro"] = ""; head = 1; tail = 1
        while (head <= tail) {
            p = q[head++]
            for (kind = 0; kind < 2; kind++) {
                n = split(kind ? rec[p] : dep[p], d, ",")
                for (i = 1; i <= n; i++) {
                    if (d[i] == "") continue
                    c = resolve(d[i])
                    if (c == "" || (c in how) || !(c in added)) continue
                    how[c] = p (kind ? " (Recommends)" : ""); q[++tail] = c
                }
            }
        }
        # The chain is printed root first: tessaro -> a -> b -> p.
        cmd = "sort -rn | head -n " top
        for (p in added) {
            if (p == "tessaro") continue
            chain = p; c = p
            while ((c in how) && how[c] != "") {
                up = how[c]; sub(/ \(Recommends\)$/, "", up)
                chain = up (how[c] ~ /Recommends/ ? " =R=> " : " -> ") chain; c = up
            }
            if (!(p in how)) chain = "(not reached from tessaro)"
            printf "%8.1f MiB  %-30s %s\n", size[p] / 1024, p, chain | cmd
        }
        close(cmd)
    }' "$work/deps" "$work/added" "$work/sizes" >"$work/top"
echo
echo "== the $top biggest packages added (Installed-Size), with what pulled them (=R=> is a Recommends)"
cat "$work/top"

echo
echo "== the deb's relations"
for field in Depends Recommends; do
    printf '%-11s %s\n' "$field:" "$(dpkg-deb -f "$deb" "$field")"
done
echo "apt -s: $with_rec packages with the Recommends, $without_rec with --no-install-recommends"

# What the game links: libraries named in the executable, and those of them it never uses
# (ldd -u: a direct dependency no symbol is taken from).
exe=$root/usr/games/tessaro
if [[ -x $exe ]]; then
    echo
    echo "== NEEDED in /usr/games/tessaro, with the package that ships each"
    objdump -p "$exe" | awk '/NEEDED/ {print $2}' | while read -r lib; do
        # The search path is merged (/lib is /usr/lib), so ask dpkg by name, not by path.
        owner=$(in_root dpkg -S "*/$lib" 2>/dev/null | cut -d: -f1 | sort -u | paste -sd' ' || true)
        printf '  %-32s %s\n' "$lib" "${owner:-?}"
    done
    echo "== linked but unused (ldd -u -r)"
    in_root ldd -u -r /usr/games/tessaro 2>/dev/null | awk 'NF && !/^Unused/ {print "  " $1}' || true
fi
