#!/usr/bin/env bash
# The CI stage timer: stage lines, the total, and the budget warning naming the
# three slowest stages of a run past its budget.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
CI_BUDGET_SECONDS=1800 CI_BUDGET_CORES=8
. "$here/../../.ci/stage-timer.sh"

fail() { echo "FAIL: $*"; exit 1; }

# A fake run past its budget: the three slowest, slowest first, ties in run order.
list=$(mktemp)
printf '%s\n' "packages 12" "build 700" "tests 300" "asan-build 650" "asan-tests 300" "fuzzing 90" >"$list"
warning=$(ci_budget_warning "$list" 2052 1800)
expected="ci-warning: ci-total 2052s is past the budget of 1800s; the slowest stages: build 700s, asan-build 650s, tests 300s"
[ "$warning" = "$expected" ] || fail "warning: '$warning'"

# Within the budget (and exactly at it): no warning.
[ -z "$(ci_budget_warning "$list" 1800 1800)" ] || fail "a warning at the budget"
[ -z "$(ci_budget_warning "$list" 900 1800)" ] || fail "a warning within the budget"

# The budget scales with the cores: 1,800 s on 8 cores is 960 s on 15 and 3,600 s on 4.
[ "$(ci_budget_for_cores 8)" = 1800 ] || fail "8 cores"
[ "$(ci_budget_for_cores 15)" = 960 ] || fail "15 cores: $(ci_budget_for_cores 15)"
[ "$(ci_budget_for_cores 4)" = 3600 ] || fail "4 cores"

# A stage prints its line and a failing stage stops with its status. The clock
# is a file the stage's command moves on, so the seconds do not depend on when
# the test runs (a real clock can cross a second inside a stage).
clock=$(mktemp); echo 100 >"$clock"
ci_now() { cat "$clock"; }
out=$(ci_stage quick true)
[ "$out" = "ci-stage quick 0" ] || fail "stage line: '$out'"
out=$(ci_stage slow sh -c "echo 142 >'$clock'")
[ "$out" = "ci-stage slow 42" ] || fail "stage line: '$out'"
status=0; ci_stage broken sh -c "exit 3" >/dev/null || status=$?
[ "$status" = 3 ] || fail "a failing stage returned $status"

rm -f "$list" "$clock"
echo "stage timer: ok"
