#!/bin/sh
# Checks that every test docs/platform.md names (`program: Suite.Name`) exists in its program.
# Usage: check-platform-table.sh DOC BIN_DIR
set -eu
doc=$1
bin=$2
named=0
missing=0
for entry in $(grep -o '`test-[a-z-]*: [A-Za-z0-9_/]*\.[A-Za-z0-9_]*`' "$doc" | tr -d '`' | sed 's/: /:/'); do
    program=${entry%%:*}
    test=${entry#*:}
    named=$((named + 1))
    # A parameterised test is named without its instances: Suite.Name/0, Suite.Name/1 ...
    if ! "$bin/$program" --gtest_list_tests --gtest_filter="$test:$test/*" 2>/dev/null | grep -q '^  '; then
        echo "$doc names $program: $test, which is no test of $program"
        missing=$((missing + 1))
    fi
done
if [ "$named" -eq 0 ]; then
    echo "$doc names no tests"
    exit 1
fi
[ "$missing" -eq 0 ]
