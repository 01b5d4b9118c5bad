#!/usr/bin/env bash
# tools/test.sh [STEP...]: builds everything and runs every test. The steps, all by default:
#   optimised  the optimised build: unit, window and end-to-end tests
#   sanitizer  the same tests, windows included, under AddressSanitizer,
#              UndefinedBehaviorSanitizer and LeakSanitizer, with the soaks of the windows and
#              of the program
#   fuzz       short bounded runs of the fuzzers; on Debian 12, the sources' layout
#   package    the Debian package and its checks
#   cross      the Qt-free libraries' tests on five other architectures under qemu
#   windows    the Windows build: the Qt-free libraries' tests and the Win32 program under Wine
# Every build treats a warning as an error. Ends with "total: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."

all_steps=(optimised sanitizer fuzz package cross windows)
[ "$#" -gt 0 ] || set -- "${all_steps[@]}"
for step in "$@"; do
  [[ " ${all_steps[*]} " == *" $step "* ]] || { echo "unknown step: $step (${all_steps[*]})" >&2; exit 2; }
done
wanted() { [[ " $steps " == *" $1 "* ]]; }
steps=" $* "

passed=0
failed=0
times=()
step_started=$SECONDS
step_done() {  # step_done NAME: notes how long the step since the last one took
  times+=("$1: $((SECONDS - step_started)) s")
  step_started=$SECONDS
}
# add_counts and run_ctest
source tools/test-counting.sh

tools/install-deps.sh $(printf -- '--for %s ' "$@")
step_done "Debian packages present"

# The cross and Windows builds need no display and no timing: they start now, at the lowest
# priority, on what the steps before their own leave of the processors; their tests run in their
# steps below. Each is a process group of its own, ended with the test command whatever way that
# ends.
background_builders=()
trap 'for group in "${background_builders[@]}"; do kill -- "-$group" 2>/dev/null || true; done' EXIT
if wanted cross; then
  mkdir -p build-cross
  set -m
  nice -n 19 tools/cross-test.sh --build-only >build-cross/background-build.log 2>&1 &
  cross_builder=$!
  set +m
  background_builders+=("$cross_builder")
fi
if wanted windows; then
  mkdir -p build-windows
  set -m
  nice -n 19 tools/windows-test.sh --build-only >build-windows/background-build.log 2>&1 &
  windows_builder=$!
  set +m
  background_builders+=("$windows_builder")
fi

if wanted optimised || wanted package; then
  echo "== optimised build"
  # Only what the tests use: no benchmarks (cmake --build build --target core_bench builds one).
  # The package step's window check uses its end-to-end test.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_WERROR=ON \
    -DORVANTA_LINE_TABLES=ON -DORVANTA_BENCH=OFF >/dev/null
  cmake --build build
  if wanted optimised; then run_ctest build; fi
  step_done "optimised build and tests"
fi

if wanted sanitizer; then
  echo "== AddressSanitizer + UndefinedBehaviorSanitizer build (LeakSanitizer on), windows included"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_WERROR=ON \
    -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF >/dev/null
  cmake --build build-asan
  # Leaks of the libraries under Qt are suppressed by name (each entry says why); ours fail.
  LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt" run_ctest build-asan
  step_done "sanitizer build and tests"
fi

if wanted fuzz; then
  echo "== fuzzing (short run)"
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_WERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_FUZZ=ON -DORVANTA_GUI=OFF -DORVANTA_BENCH=OFF >/dev/null
  cmake --build build-fuzz
  run_ctest build-fuzz
  # The sources' layout, checked where its one clang-format is: Debian 12 (tools/install-deps.sh).
  if command -v clang-format-14 >/dev/null; then
    echo "== the sources' layout (clang-format-14)"
    if tools/check-format.sh; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  fi
  step_done "fuzzing build and runs"
fi

if wanted package; then
  echo "== Debian package"
  # Built without its tests (the builds above ran them), then checked as a user's machine meets
  # it; the window check reuses the end-to-end test of the optimised build.
  package_started=$SECONDS
  deb=build-deb/orvanta_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb
  rm -f "$deb"
  if ! tools/package.sh >build/package.log 2>&1; then
    tail -n 40 build/package.log
  fi
  log=$(mktemp)
  tests/package/check_package.sh "$deb" build/tests/e2e/main_window_e2e_test | tee "$log" || true
  add_counts "$(grep -E '^package: [0-9]+ passed, [0-9]+ failed$' "$log" || true)"
  rm -f "$log"
  echo "the package step took $((SECONDS - package_started)) s (log: build/package.log)"
  step_done "Debian package and its checks"
fi

if wanted cross; then
  echo "== other architectures under qemu (arm64, s390x, armhf, i386, riscv64)"
  wait "$cross_builder" || true  # what failed to build fails again, with its messages, below
  log=$(mktemp)
  tools/cross-test.sh 2>&1 | tee "$log" || true
  add_counts "$(grep -E '^cross: [0-9]+ passed, [0-9]+ failed$' "$log" || true)"
  rm -f "$log"
  step_done "cross builds and tests"
fi

if wanted windows; then
  echo "== Windows (x86-64) under Wine"
  wait "$windows_builder" || true  # what failed to build fails again, with its messages, below
  log=$(mktemp)
  tools/windows-test.sh 2>&1 | tee "$log" || true
  add_counts "$(grep -E '^windows: [0-9]+ passed, [0-9]+ failed$' "$log" || true)"
  rm -f "$log"
  step_done "Windows build and tests under Wine"
fi

echo "time per step:"
printf '  %s\n' "${times[@]}"

echo "every build and its tests, added up:"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
