#!/usr/bin/env bash
# Runs each deliberate fault the way the test command runs a test, and checks that a sanitizer
# report ends with its own exit code and a line naming it, while a plain failed check keeps
# exit 1 and is not blamed on the sanitizers.
#   sanitizer_exit.sh FAULTS_PROGRAM SANITIZER_EXIT_CODE LAUNCHER...
set -uo pipefail
faults=$1 code=$2
shift 2
launcher=("$@")

# fault            expected exit   sanitizer line expected
cases=(
    "use-after-free  $code         yes"
    "leak            $code         yes"
    "signed-overflow $code         yes"
    "failed-check    1             no"
    "clean           0             no"
)

failed=0
for row in "${cases[@]}"; do
    read -r fault want named <<<"$row"
    out=$("${launcher[@]}" "$faults" "$fault" 2>&1)
    got=$?
    if [ "$got" != "$want" ]; then
        echo "$fault: exit $got, expected $want"
        failed=1
    fi
    if grep -q '^sanitizer report: ' <<<"$out"; then has=yes; else has=no; fi
    if [ "$has" != "$named" ]; then
        echo "$fault: sanitizer line present: $has, expected: $named"
        tail -5 <<<"$out" | sed 's/^/    /'
        failed=1
    fi
done
exit $failed
