#!/usr/bin/env bash
# Checks the source rules, builds the debug build with sanitizers and runs every test and
# scenario.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# The rules need no build, so a broken one fails in seconds.
tools/check-rules.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
# The sanitizers' options and the leak suppressions are each test's environment in CMakeLists.txt.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
rc=0
ctest --preset dev -j2 || rc=$?
if [ "$rc" -ne 0 ]; then
    # tools/run-test.sh marks a test that stopped on a sanitizer report; name those apart, as a
    # memory fault is never "just a failed scenario".
    faulted=$(awk '/^[0-9]+\/[0-9]+ Test: /{name = $3} /^sanitizer report: /{print name}' \
        build/dev/Testing/Temporary/LastTest.log 2>/dev/null | sort -u)
    if [ -n "$faulted" ]; then
        echo "test: FAILED on a sanitizer report (a memory or undefined-behaviour fault, not a" \
            "failed expectation) in:"
        sed 's/^/    /' <<<"$faulted"
    fi
    exit "$rc"
fi
