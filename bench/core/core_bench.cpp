// The calculation's speed, each conversion side by side with the C library on the same data:
//   core_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculation.h"
#include "floating_point_status.h"

namespace {

// Field texts as users type them: integers, decimals, exponents, signs.
const std::vector<std::string> kTexts = {
    "2",      "12.5", "3.14159", "123456789", "0.001",  "-7.25", "1234.5678",     "6.02214076e23",
    "1e-300", "42",   "0.5",     "99.99",     "2.5e10", "100",   "17.3205080757", "-0.125",
};

// Answers as the formulas produce them.
const std::vector<long double> kValues = {
    12.56,
    0.43301270189221930,
    775701882.716370344,
    3.77123616632825343,
    6.0,
    1e-5,
    62.8,
    4.18666666666666667,
    19.0,
    0.1,
    123456.789,
    9.999999999e8,
    2.5,
    1234.5,
    0.0,
    -18.84,
};

void BM_TextToNumber(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : kTexts)
            benchmark::DoNotOptimize(TextToNumber(text));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kTexts.size()));
}

void BM_Strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : kTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kTexts.size()));
}

void BM_NumberToText(benchmark::State& state) {
    for (auto _ : state)
        for (long double value : kValues)
            benchmark::DoNotOptimize(NumberToText(value, 40, 35));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void BM_SnprintfLf(benchmark::State& state) {
    char buffer[128];
    for (auto _ : state)
        for (long double value : kValues) {
            std::snprintf(buffer, sizeof buffer, "%40.35Lf", value);
            benchmark::DoNotOptimize(buffer);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

struct PressInput {
    std::array<std::string, 4> texts;
    bool r1, n, pr, pl, ob;
    std::uint8_t figure;
};

const std::vector<PressInput> kPresses = {
    {{"2", "", "", ""}, true, true, true, false, false, 1},
    {{"1", "1", "1", ""}, false, false, false, true, false, 4},
    {{"3", "4", "5", "10"}, false, true, false, false, true, 4},
    {{"", "2", "", ""}, false, false, false, false, true, 10},
    {{"4", "9", "3", ""}, false, true, false, false, true, 8},
    {{"123456789", "", "", ""}, true, false, true, false, false, 1},
    {{"", "2,5", "3.75", ""}, false, true, false, true, false, 3},
    {{"", "1e13", "", ""}, false, true, false, false, true, 2},
};

void BM_ComputeAnswer(benchmark::State& state) {
    for (auto _ : state)
        for (const PressInput& p : kPresses) {
            std::uint8_t figure = p.figure;
            benchmark::DoNotOptimize(ComputeAnswer(p.texts, p.r1, p.n, p.pr, p.pl, p.ob, figure));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kPresses.size()));
}

void BM_ComputeAnswerFault(benchmark::State& state) {
    const std::array<std::string, 4> texts = {"1", "1", "5", ""};
    for (auto _ : state) {
        std::uint8_t figure = 4;
        try {
            ComputeAnswer(texts, false, true, false, true, false, figure);
        } catch (const EInvalidOp&) {
            benchmark::ClobberMemory();
        }
    }
}

// The two ways to watch the flags around one extended multiplication and store.
volatile long double gFactor = 1.5L;

void BM_FlagsInlineX87(benchmark::State& state) {
    for (auto _ : state) {
        orvanta::fpu::ClearFlags();
        const long double product = gFactor * gFactor;
        benchmark::DoNotOptimize(orvanta::fpu::StatusAfter(product) & orvanta::fpu::kFaults);
    }
}

void BM_FlagsGlibcFenv(benchmark::State& state) {
    for (auto _ : state) {
        std::feclearexcept(FE_ALL_EXCEPT);
        long double product = gFactor * gFactor;
        benchmark::DoNotOptimize(product);
        benchmark::DoNotOptimize(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
    }
}

}  // namespace

BENCHMARK(BM_TextToNumber);
BENCHMARK(BM_Strtold);
BENCHMARK(BM_NumberToText);
BENCHMARK(BM_SnprintfLf);
BENCHMARK(BM_ComputeAnswer);
BENCHMARK(BM_ComputeAnswerFault);
BENCHMARK(BM_FlagsInlineX87);
BENCHMARK(BM_FlagsGlibcFenv);
