// "Вычислить" with field texts up to a megabyte, each kind over sizes from 1 KiB to 1 MiB (the
// fitted complexity shows the conversion stays linear), beside the same press with short texts:
//   core_bench --benchmark_filter=LongText --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "calculation.h"

namespace {

// One press of the circle's perimeter, approximate, from the four texts.
std::string Press(const std::array<std::string, 4>& texts) {
    std::uint8_t figure = 1;
    try {
        return ComputeAnswer(texts, true, true, true, false, false, figure);
    } catch (const EConvertError& error) {
        return error.what();
    }
}

void Run(benchmark::State& state, const std::array<std::string, 4>& texts) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Press(texts));
    std::size_t bytes = 0;
    for (const std::string& text : texts)
        bytes += text.size();
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
    state.SetComplexityN(state.range(0));
}

void BM_LongTextShortFields(benchmark::State& state) { Run(state, {"2", "", "", ""}); }

// The radius holds junk: the field error, its text cut to 40 characters.
void BM_LongTextJunkInTheRadius(benchmark::State& state) {
    Run(state, {std::string(static_cast<std::size_t>(state.range(0)), 'x'), "", "", ""});
}

// A field the circle does not read holds junk: the answer as without it.
void BM_LongTextJunkInAnUnreadField(benchmark::State& state) {
    Run(state, {"2", "", std::string(static_cast<std::size_t>(state.range(0)), 'x'), ""});
}

// The radius is a number with spaces around it.
void BM_LongTextNumberInSpaces(benchmark::State& state) {
    const std::string half(static_cast<std::size_t>(state.range(0)) / 2, ' ');
    Run(state, {half + "2" + half, "", "", ""});
}

// The radius is a number of that many digits (its value tiny: 0.000...1).
void BM_LongTextManyDigits(benchmark::State& state) {
    Run(state,
        {"0." + std::string(static_cast<std::size_t>(state.range(0)), '0') + "1", "", "", ""});
}

}  // namespace

BENCHMARK(BM_LongTextShortFields)->Arg(1);
BENCHMARK(BM_LongTextJunkInTheRadius)
    ->RangeMultiplier(32)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LongTextJunkInAnUnreadField)
    ->RangeMultiplier(32)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LongTextNumberInSpaces)
    ->RangeMultiplier(32)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LongTextManyDigits)
    ->RangeMultiplier(32)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);
