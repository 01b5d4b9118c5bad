#!/usr/bin/env bash
# The test command's counting on small reports: tools/cross/count-results.py on ctest's JUnit
# report and the programs' GoogleTest reports (cross-reports/), and add_counts and run_ctest of
# tools/test-counting.sh on summary lines and on ctest's output (ctest-logs/). Every way a run
# fails must count as a failure, and a run without tests too; a test that hangs is stopped at
# run_ctest's time limit and counted.
#   counting_test.sh SOURCE_DIR
set -euo pipefail  # as tools/test.sh, whose run_ctest reads ctest's exit status through a pipe
source_dir=$1
here=$source_dir/tests/tools
errors=0

check() {  # check WHAT GOT EXPECTED
  if [ "$2" == "$3" ]; then
    echo "ok: $1: $2"
  else
    echo "FAIL: $1: got \"$2\", expected \"$3\""
    errors=$((errors + 1))
  fi
}

# count-results.py: fixture folder (a cross build folder), what it prints.
while read -r fixture expected; do
  dir=$here/cross-reports/$fixture
  check "count-results.py $fixture" \
    "$(python3 "$source_dir/tools/cross/count-results.py" "$dir" "$dir/ctest-junit.xml" 2>/dev/null)" \
    "$expected"
done <<'EOF'
pass                  4 passed, 0 failed, 0 skipped
failed-case           2 passed, 1 failed, 1 skipped
abort                 1 passed, 1 failed, 0 skipped
failure-after-report  3 passed, 1 failed, 0 skipped
timeout               1 passed, 1 failed, 0 skipped
not-run               1 passed, 1 failed, 0 skipped
no-tests              0 passed, 1 failed, 0 skipped
EOF
check "count-results.py without ctest's report" \
  "$(python3 "$source_dir/tools/cross/count-results.py" "$here/cross-reports/pass" \
     "$here/cross-reports/pass/missing.xml" 2>/dev/null)" \
  "0 passed, 1 failed, 0 skipped"

source "$source_dir/tools/test-counting.sh"

# add_counts: the line grepped from a step's log ("" when the step printed none), the totals.
while IFS='|' read -r line expected; do
  passed=0 failed=0
  add_counts "$line"
  check "add_counts \"$line\"" "$passed passed, $failed failed" "$expected"
done <<'EOF'
package: 12 passed, 0 failed|12 passed, 0 failed
cross: 230 passed, 3 failed|230 passed, 3 failed
|0 passed, 1 failed
package: 0 passed, 0 failed|0 passed, 1 failed
EOF

# run_ctest: ctest's output and exit status, the totals. The failures log holds a failed test, an
# abort, a timeout and a test not run; the interrupted one is cut before ctest's summary.
# (The names differ from run_ctest's locals, which the stand-in would see in their place.)
ctest() { cat "$here/ctest-logs/$ctest_log"; return "$ctest_status"; }
while read -r ctest_log ctest_status expected; do
  passed=0 failed=0
  run_ctest build-fixture >/dev/null
  check "run_ctest on $ctest_log, exit $ctest_status" "$passed passed, $failed failed" "$expected"
done <<'EOF'
pass.log         0    3 passed, 0 failed
pass.log         8    3 passed, 1 failed
failures.log     8    2 passed, 4 failed
interrupted.log  143  0 passed, 1 failed
no-tests.log     0    0 passed, 1 failed
EOF

unset -f ctest

# run_ctest with the real ctest on a test that hangs: stopped at the time limit and counted by
# name, while the run goes on to the next test.
hang=$(mktemp -d)
trap 'rm -rf "$hang"' EXIT
cat >"$hang/CTestTestfile.cmake" <<'EOF'
add_test(hangs "sleep" "300")
add_test(passes "true")
EOF
passed=0 failed=0
started=$SECONDS
ORVANTA_TEST_TIMEOUT=3 run_ctest "$hang" >"$hang/output"
check "run_ctest on a test that hangs" "$passed passed, $failed failed" "1 passed, 1 failed"
check "the hanging test named, as a timeout" \
  "$(grep -cE '[0-9]+ - hangs \(Timeout\)' "$hang/output")" 1
check "the hanging test stopped within the limit" "$((SECONDS - started < 60))" 1

echo "$errors failed"
[ "$errors" -eq 0 ]
