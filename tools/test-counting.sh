# The counting of tools/test.sh, sourced by it and by tests/tools/counting_test.sh. Both
# functions add to the caller's `passed` and `failed`. A run that reports no test at all counts
# as one failure: a build folder without tests must not pass silently.

add_counts() {  # add_counts LINE: adds "... N passed, M failed" to the totals, or one failure
  if [[ "$1" =~ ([0-9]+)\ passed,\ ([0-9]+)\ failed ]] &&
     [ $((BASH_REMATCH[1] + BASH_REMATCH[2])) -gt 0 ]; then
    passed=$((passed + BASH_REMATCH[1])); failed=$((failed + BASH_REMATCH[2]))
  else
    failed=$((failed + 1))
  fi
}

# Every test without a TIMEOUT of its own is stopped after this many seconds and counted as a
# failure, by name, so that a hang cannot stall the run. The slowest such test took 45 s under
# the sanitizers on a busy machine.
ORVANTA_TEST_TIMEOUT=${ORVANTA_TEST_TIMEOUT:-600}

run_ctest() {  # run_ctest BUILD_DIR [ctest args...]
  local dir=$1; shift
  local log; log=$(mktemp)
  local rc=0  # ctest's exit status through the pipe: the caller sets pipefail
  ctest --test-dir "$dir" --output-on-failure -j2 --timeout "$ORVANTA_TEST_TIMEOUT" "$@" 2>&1 |
    tee "$log" || rc=$?
  local line; line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    local total fail
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    fail=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
    # ctest failed although every test passed (an error of its own after the summary): one more.
    if [ "$rc" -ne 0 ] && [ "$fail" -eq 0 ]; then fail=1 total=$((total + 1)); fi
    passed=$((passed + total - fail)); failed=$((failed + fail))
  else
    # No summary: ctest ended early (a non-zero exit) or found no tests ("No tests were found").
    failed=$((failed + 1))
  fi
  rm -f "$log"
  return 0
}
