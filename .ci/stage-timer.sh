# Stage timing for CI, sourced by .ci/run (and by its test).
#
#   ci_stage NAME COMMAND...   runs one stage, prints "ci-stage NAME SECONDS" and
#                              returns the stage's status
#   ci_report                  prints "ci-total SECONDS" and, past the budget,
#                              a warning naming the three slowest stages
#
# The budget is CI_BUDGET_SECONDS (set by the caller) on CI_BUDGET_CORES cores,
# scaled by CI_BUDGET_CORES / this machine's cores. Time never fails a run.

# The clock, in whole seconds (a function, so the timer's test can set it).
ci_now() { date +%s; }

ci_stage_list=$(mktemp)
ci_started=$(ci_now)

ci_stage() {
  local name=$1 began took status=0
  shift
  began=$(ci_now)
  "$@" || status=$?
  took=$(( $(ci_now) - began ))
  echo "ci-stage $name $took"
  echo "$name $took" >>"$ci_stage_list"
  return "$status"
}

# ci_budget_warning LIST TOTAL BUDGET: the warning line for a stage list
# ("NAME SECONDS" a line) whose total is past the budget, else nothing.
ci_budget_warning() {
  local list=$1 total=$2 budget=$3 slowest
  [ "$total" -gt "$budget" ] || return 0
  slowest=$(sort -k2,2nr -s "$list" | head -n 3 | awk '{printf "%s%s %ss", (NR > 1 ? ", " : ""), $1, $2}')
  echo "ci-warning: ci-total ${total}s is past the budget of ${budget}s; the slowest stages: $slowest"
}

ci_budget_for_cores() {
  local cores=$1
  echo $(( CI_BUDGET_SECONDS * CI_BUDGET_CORES / cores ))
}

ci_report() {
  local total budget
  total=$(( $(ci_now) - ci_started ))
  budget=$(ci_budget_for_cores "$(nproc)")
  echo "ci-total $total"
  ci_budget_warning "$ci_stage_list" "$total" "$budget"
  rm -f "$ci_stage_list"
}
