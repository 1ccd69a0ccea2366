#!/usr/bin/env bash
# Runs one test for ctest. The tests' environment tells the sanitizers to end a run with their
# own exit code, and this names that code in a line of its own: a memory fault that only shows
# as a failed test reads like a failed expectation, and tools/test.sh lists these lines.
#   tools/run-test.sh SANITIZER_EXIT_CODE COMMAND [ARG]...
set -uo pipefail
code=$1
shift
"$@"
rc=$?
if [ "$rc" -eq "$code" ]; then
    echo "sanitizer report: ${1##*/} stopped on a memory or undefined-behaviour fault" \
        "(exit $code), not a failed expectation; the report is above" >&2
elif [ "$rc" -gt 128 ]; then
    # Die by the same signal, so ctest still says the program crashed and how.
    sig=$((rc - 128))
    trap - "$sig"
    kill -s "$sig" $$
fi
exit "$rc"
