#!/bin/sh
# Every formula of this tree's core beside the x87 core of ef2e918, in one run: the repetitions
# of all benchmarks shuffled together, in several processes (where a process's stack and heap land
# moves a whole press by up to 15%), then the median CPU time of each over all and the ratio.
#   cmake -S . -B build-bench -G Ninja -DORVANTA_GUI=OFF -DORVANTA_BENCH_X87_REFERENCE=ON
#   nice -n 19 cmake --build build-bench --target formula_bench
#   nice -n 19 bench/core/compare_formulas.sh build-bench [repetitions] [extra benchmark flags]
# The repetitions (21 by default) are shared among three processes.
set -eu
build=${1:-build-bench}
repetitions=${2:-21}
[ $# -ge 2 ] && shift 2 || shift $#
processes=3
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
for process in $(seq "$processes"); do
  "$build/bench/core/formula_bench" \
      --benchmark_repetitions="$(( (repetitions + processes - 1) / processes ))" \
      --benchmark_enable_random_interleaving=true --benchmark_min_time=0.05 \
      --benchmark_format=json --benchmark_out="$reports/$process.json" \
      --benchmark_out_format=json "$@" >/dev/null
done
python3 - "$reports"/*.json <<'PY'
import json, statistics, sys
runs = {}
for report in sys.argv[1:]:
    for b in json.load(open(report))["benchmarks"]:
        if b.get("run_type") == "iteration":
            runs.setdefault(b["run_name"], []).append(b["cpu_time"])
names = [n[len("x87/"):] for n in runs if n.startswith("x87/")]
print("| formula | precision | x87 ns | software ns | ratio |")
print("|---|---|---|---|---|")
worst = 0.0
for name in sorted(names):
    x87 = statistics.median(runs["x87/" + name])
    soft = statistics.median(runs["soft/" + name])
    worst = max(worst, soft / x87)
    formula, precision = name.rsplit("/", 1)
    print(f"| {formula} | {precision} | {x87:.0f} | {soft:.0f} | {soft / x87:.2f} |")
print(f"\nworst ratio {worst:.2f}, {len(runs['x87/' + names[0]])} repetitions each")
PY
