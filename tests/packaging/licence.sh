#!/usr/bin/env bash
# The MIT text in LICENSE, in the License Agreement of every language's help page and in the package's
# copyright file must stay word for word the same, and every font the game embeds must have
# its licence in both the font index and the copyright file.
# Usage: licence.sh <source dir>
set -u
src=$1
fail=0

# Words only: the help wraps the text in HTML tags and entities, LICENSE in plain lines.
words() { sed -e 's/<[^>]*>/ /g' -e 's/&quot;/"/g' -e 's/&amp;/\&/g' | tr -s ' \t\r\n' '\n\n\n\n' | sed '/^$/d'; }

# Every language's help page carries the same English text, the one that counts legally.
for page in "$src"/resources/help/Tessaro*.html; do
    name=resources/help/${page##*/}
    help_text=$(sed -n '/<b>MIT License<\/b>/,/DEALINGS IN THE SOFTWARE/p' "$page" | words)
    if [ -z "$help_text" ]; then
        echo "FAIL: no MIT License text found in $name"
        fail=1
    elif ! diff <(echo "$help_text") <(words <"$src/LICENSE") >/tmp/licence.$$.diff; then
        echo "FAIL: LICENSE differs from the licence text of $name (help < > LICENSE):"
        cat /tmp/licence.$$.diff
        fail=1
    fi
done
# The copyright file's Expat paragraph holds the permission and disclaimer, without the
# title and notice lines that LICENSE opens with.
copyright=$src/packaging/copyright
expat=$(awk -v RS= '/^License: Expat\n/' "$copyright" | sed -e '1d' -e 's/^ \.$//' | words)
if [ -z "$expat" ]; then
    echo "FAIL: packaging/copyright has no Expat licence text"
    fail=1
elif ! diff <(echo "$expat") <(sed -n '/^Permission/,$p' "$src/LICENSE" | words) >/tmp/licence.$$.diff; then
    echo "FAIL: packaging/copyright's Expat text differs from LICENSE (copyright < > LICENSE):"
    cat /tmp/licence.$$.diff
    fail=1
fi
rm -f /tmp/licence.$$.diff

# Every font licence file the index names is present, and every embedded font is listed.
index=$src/resources/fonts/LICENSES.md
for f in $(grep -o '([A-Za-z]*-copyright\.txt)' "$index" | tr -d '()' | sort -u); do
    if [ ! -s "$src/resources/fonts/$f" ]; then
        echo "FAIL: $f is named in LICENSES.md but missing"
        fail=1
    fi
done
for font in $(grep -o '/usr/share/fonts/[^ )]*\.[ot]tf' "$src/resources/CMakeLists.txt"); do
    base=${font##*/}
    if ! grep -q "\`$base\`" "$index"; then
        echo "FAIL: embedded font $base has no entry in resources/fonts/LICENSES.md"
        fail=1
    fi
    if ! grep -Eq "^Files:.* $base( |\$)" "$copyright"; then
        echo "FAIL: embedded font $base has no Files paragraph in packaging/copyright"
        fail=1
    fi
done
[ $fail -eq 0 ] && echo "licence texts agree"
exit $fail
