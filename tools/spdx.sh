#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the licence line at the top of every source file of the game that lacks
# it: C++ (.cpp, .h, .h.in), CMake (CMakeLists.txt, .cmake) and shell (.sh, or
# any file that starts with #!, after that line). Files that already carry an
# SPDX line in their first lines are left as they are, so it can run again at
# any time.
#   tools/spdx.sh            (from anywhere in the checkout)
set -euo pipefail
cd "$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
LICENCE="SPDX-License-Identifier: GPL-3.0-or-later"

# comment_for FILE: the comment that starts a line in that file's language, or
# nothing for a file that is not a source file.
comment_for() {
    case "$1" in
        *.cpp | *.h | *.h.in) echo "//" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh) echo "#" ;;
        *) if [ "$(head -c 2 "$1" | tr -d '\0')" = "#!" ]; then echo "#"; fi ;;
    esac
}

changed=0
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    comment=$(comment_for "$file")
    [ -n "$comment" ] || continue
    # No pipes here: a reader that stops early would fail the pipeline.
    top=$(sed -n '1,3p' "$file")
    case "$top" in *SPDX-License-Identifier:*) continue ;; esac
    first=$(sed -n '1p' "$file")
    second=$(sed -n '2p' "$file")
    tmp=$(mktemp)
    {
        if [ "${first:0:2}" = "#!" ]; then
            printf '%s\n%s %s\n' "$first" "$comment" "$LICENCE"
            if [ -n "$second" ]; then echo; fi
            sed '1d' "$file"
        else
            printf '%s %s\n' "$comment" "$LICENCE"
            if [ -n "$first" ]; then echo; fi
            cat "$file"
        fi
    } >"$tmp"
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
    echo "$file"
    changed=$((changed + 1))
done < <(git ls-files -z --cached --others --exclude-standard)
echo "$changed file(s) given the licence line" >&2
