#!/usr/bin/env bash
# The MIT text in LICENSE and in the help file's License Agreement must stay word for word
# the same, and the font licences the build installs must all be there.
# Usage: licence.sh <source dir>
set -u
src=$1
fail=0

# Words only: the help wraps the text in HTML tags and entities, LICENSE in plain lines.
words() { sed -e 's/<[^>]*>/ /g' -e 's/&quot;/"/g' -e 's/&amp;/\&/g' | tr -s ' \t\r\n' '\n\n\n\n' | sed '/^$/d'; }

help_text=$(sed -n '/<b>MIT License<\/b>/,/DEALINGS IN THE SOFTWARE/p' "$src/resources/help/Tessaro.html" | words)
if [ -z "$help_text" ]; then
    echo "FAIL: no MIT License text found in resources/help/Tessaro.html"
    fail=1
elif ! diff <(echo "$help_text") <(words <"$src/LICENSE") >/tmp/licence.$$.diff; then
    echo "FAIL: LICENSE differs from the help file's licence text (help < > LICENSE):"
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
done
[ $fail -eq 0 ] && echo "licence texts agree"
exit $fail
