#!/usr/bin/env bash
# The rules the sources keep, checked in seconds without a build:
#   format    every C++ file is formatted as .clang-format says;
#   includes  the runtime's folders include one way, and never the game or the front end;
#   case      no two files or folders have names that differ only in case.
# Each failing rule says what to fix; the script exits non-zero if any failed.
#   tools/check-rules.sh [format|includes|case]...    (every rule when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."

# Tracked files and new ones not yet added (ignored ones left out), that still exist; outside
# a git checkout (an unpacked archive), every file but the build folders'.
files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- "$@" | sort -u |
            while IFS= read -r f; do [ -f "$f" ] && printf '%s\n' "$f"; done
        return
    fi
    find . -path ./build -prune -o -path './.*' -prune -o -type f -print | sed 's|^\./||' | sort |
        while IFS= read -r f; do
            [ $# -eq 0 ] && printf '%s\n' "$f" && continue
            for pattern in "$@"; do
                # shellcheck disable=SC2053 # the pattern is a glob on purpose
                [[ $f == $pattern ]] && printf '%s\n' "$f" && break
            done
        done
}

check_format() {
    local cf=${CLANG_FORMAT:-}
    if [ -z "$cf" ]; then
        cf=$(command -v clang-format-14 || command -v clang-format || true)
    fi
    if [ -z "$cf" ] || ! command -v "$cf" >/dev/null; then
        echo "format: clang-format is not installed; tools/install-deps.sh installs it"
        return 1
    fi
    local -a sources
    mapfile -t sources < <(files 'engine/*.h' 'engine/*.cpp' 'game/*.h' 'game/*.cpp' \
        'app/*.h' 'app/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp')
    [ ${#sources[@]} -gt 0 ] || return 0
    local out rc=0
    out=$(printf '%s\0' "${sources[@]}" |
        xargs -0 -n 50 -P "$(nproc 2>/dev/null || echo 2)" \
            "$cf" --dry-run --Werror --ferror-limit=1 2>&1) || rc=$?
    [ $rc -eq 0 ] && return 0
    local bad f
    bad=$(sed -nE 's/^(.+):[0-9]+:[0-9]+: (error|warning): .*/\1/p' <<<"$out" | sort -u)
    if [ -z "$bad" ]; then
        echo "format: $cf failed:"
        echo "$out"
        return 1
    fi
    echo "format: these files are not formatted as .clang-format says:"
    while IFS= read -r f; do echo "    $f"; done <<<"$bad"
    echo "  fix each with: ${cf##*/} -i FILE"
    echo "  or all at once: ${cf##*/} -i $(paste -sd ' ' <<<"$bad")"
    local version
    version=$("$cf" --version | sed -nE 's/.*version ([0-9]+).*/\1/p')
    if [ "$version" != 14 ]; then
        echo "  (the sources are formatted with clang-format 14; this is version ${version:-unknown}:" \
            "set CLANG_FORMAT to a clang-format 14 if the differences are only the version's)"
    fi
    return 1
}

# The runtime's folders, each including only the ones before it (and its own):
#   core                     objects, frame loop, routines, scenes, the preference store's
#                            interface, tick lists
#   audio, prefs, services   on core alone
#   render                   on core: sprites, camera, sorting, the draw-list format
#   input, media             on render (screen to world; the sprite catalogue)
#   ui, physics              on input and render
#   fx, tween                on ui (animators and tweens drive graphics and sprites)
#   speech                   on media: spoken voice lines (the words, the synthesiser, the cache)
#   platform                 on audio, media and speech: the SDL window and sound device
#   frame                    on render, ui, fx and services: what one frame shows, the scene's
#                            render list and the advert overlay on top of it
#   automation               on whatever it looks into: scenarios and the scene dump
# The check itself is that no folder reaches back to itself through includes (a loop means a
# file sits a layer too low), and that nothing under engine/ includes game/ or app/.
# Includes are written from the repository root ("engine/ui/canvas.h"), so each one names
# its folder; a quoted include written any other way is reported, as the check cannot place it.
check_includes() {
    local -a sources
    mapfile -t sources < <(files 'engine/*.h' 'engine/*.cpp')
    [ ${#sources[@]} -gt 0 ] || return 0
    grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "${sources[@]}" | awk '
    function folder(path,   p, n) {
        n = split(path, p, "/")
        return n > 2 ? p[2] : "(engine/)"
    }
    # A path from "from" to "to" through the include graph, as "a -> b -> c".
    function path_between(from, to,   queue, head, tail, seen, parent, cur, nxt, out) {
        head = 0; tail = 0
        queue[tail++] = from; seen[from] = 1
        while (head < tail) {
            cur = queue[head++]
            if (cur == to) break
            for (nxt in node)
                if (((cur, nxt) in edge) && !(nxt in seen)) {
                    seen[nxt] = 1; parent[nxt] = cur; queue[tail++] = nxt
                }
        }
        out = to
        for (cur = to; cur != from; cur = parent[cur]) out = parent[cur] " -> " out
        return out
    }
    {
        split($0, f, ":")
        file = f[1]; line = f[2]
        text = substr($0, length(file) + length(line) + 3)
        inc = text
        sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", inc)
        quote = substr(inc, 1, 1)
        inc = substr(inc, 2)
        sub(/[">].*/, "", inc)
        where = file ":" line ": " text
        if (inc ~ /^(game|app)\//) { outward = outward "    " where "\n"; next }
        if (inc !~ /^engine\//) {
            if (quote == "\"") unplaced = unplaced "    " where "\n"
            next
        }
        src = folder(file); dst = folder(inc)
        node[src] = 1; node[dst] = 1
        if (src == dst) next
        edge[src, dst]++
        lines[src, dst] = lines[src, dst] "      " where "\n"
    }
    END {
        for (a in node) for (b in node) reach[a, b] = ((a, b) in edge)
        for (k in node) for (a in node) if (reach[a, k]) for (b in node)
            if (reach[k, b]) reach[a, b] = 1
        bad = 0
        # The folder pairs on a loop, fewest includes first: the odd one out is usually the
        # include that goes the wrong way.
        n = 0
        for (key in edge) {
            split(key, ab, SUBSEP)
            if (!reach[ab[2], ab[1]]) continue
            sortkey = sprintf("%06d %s %s", edge[key], ab[1], ab[2])
            for (i = ++n; i > 1 && order[i - 1] > sortkey; i--) order[i] = order[i - 1]
            order[i] = sortkey
        }
        if (n > 0) {
            bad = 1
            printf "includes: these includes close a loop between the runtime'"'"'s folders (the\n"
            printf "  layering is at the top of check_includes in tools/check-rules.sh); the one\n"
            printf "  with the fewest includes is listed first. Move the file up to a folder that\n"
            printf "  may include both, or drop the include:\n"
            for (i = 1; i <= n; i++) {
                split(order[i], ab, " ")
                printf "  engine/%s includes engine/%s, which leads back: %s\n%s", ab[2], ab[3],
                    path_between(ab[3], ab[2]), lines[ab[2], ab[3]]
            }
        }
        if (outward != "") {
            bad = 1
            printf "includes: the runtime includes the game or the front end; move what it needs\n"
            printf "  into engine/, or hand it in from the game:\n%s", outward
        }
        if (unplaced != "") {
            bad = 1
            printf "includes: write these includes from the repository root (\"engine/...\"),\n"
            printf "  or with <> for a system header:\n%s", unplaced
        }
        exit bad
    }'
}

check_case() {
    # Every file and every folder above it: on a disk that ignores case, two names differing
    # only in case are one, and a checkout loses one of them.
    local clashes
    clashes=$(files | awk '{
            n = split($0, p, "/"); path = ""
            for (i = 1; i <= n; i++) {
                path = (i == 1 ? p[i] : path "/" p[i])
                if (!(path in seen)) { seen[path] = 1; k = tolower(path); count[k]++; names[k] = names[k] "    " path "\n" }
            }
        }
        END { for (k in count) if (count[k] > 1) printf "%s", names[k] }')
    [ -z "$clashes" ] && return 0
    echo "case: these names differ only in case; rename one of each (git mv) so a checkout on"
    echo "  a disk that ignores case keeps both:"
    echo "$clashes"
    return 1
}

rules=("$@")
[ ${#rules[@]} -gt 0 ] || rules=(format includes case)
failed=()
for rule in "${rules[@]}"; do
    case "$rule" in
        format | includes | case) "check_$rule" || failed+=("$rule") ;;
        *)
            echo "unknown rule: $rule (rules: format, includes, case)" >&2
            exit 2
            ;;
    esac
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "rules broken: ${failed[*]}"
    exit 1
fi
echo "rules hold: ${rules[*]}"
