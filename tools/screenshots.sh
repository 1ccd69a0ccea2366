#!/usr/bin/env bash
# Makes the README's pictures of the game from the scenarios in tools/screens/ (each plays a
# moment of the game headless and writes docs/screens/NAME.png), so they show the game as it
# is now. Run it after a change that shows, and commit the pictures.
#   tools/screenshots.sh [NAME]...    (every scenario in tools/screens/ when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target snackshack
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
mkdir -p docs/screens
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for f in tools/screens/*.scn; do names+=("$(basename "$f" .scn)"); done
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rc=0
for n in "${names[@]}"; do
    if build/dev/snackshack --headless --data-dir "$data/$n" --scenario "tools/screens/$n.scn" \
        >"$data/$n.log" 2>&1; then
        echo "screenshots: wrote docs/screens/$n.png"
    else
        echo "screenshots: FAIL: tools/screens/$n.scn:"
        grep -E "FAIL|error" "$data/$n.log" | sed 's/^/    /'
        rc=1
    fi
done
exit "$rc"
