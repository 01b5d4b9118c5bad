// The calculation's speed, each conversion side by side with the C library on the same data:
//   core_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculation.h"
#include "extended_arithmetic.h"

namespace {

// Field texts as users type them: integers, decimals, exponents, signs.
const std::vector<std::string> kTexts = {
    "2",      "12.5", "3.14159", "123456789", "0.001",  "-7.25", "1234.5678",     "6.02214076e23",
    "1e-300", "42",   "0.5",     "99.99",     "2.5e10", "100",   "17.3205080757", "-0.125",
};

// Answers as the formulas produce them (stored doubles).
const std::vector<double> kValues = {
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

// Times one pass over all sixteen texts, so the time per iteration covers sixteen conversions;
// DoNotOptimize keeps each unused result from being removed.
void BM_TextToNumber(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : kTexts)
            benchmark::DoNotOptimize(TextToNumber(text));
    // Counting texts instead of passes gives a rate per conversion: 1000 iterations count as 16000
    // items.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kTexts.size()));
}

void BM_Strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : kTexts)
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kTexts.size()));
}

// Builds the extended copies of kValues on the first call and returns the same vector after that,
// so repeated passes in BM_NumberToText do no further conversion from double.
const std::vector<orvanta::Extended>& Widened() {
    static const std::vector<orvanta::Extended> widened = [] {
        std::vector<orvanta::Extended> values;
        orvanta::ExtendedFlags flags;
        for (double value : kValues)
            values.push_back(orvanta::FromDouble(value, flags));
        return values;
    }();
    return widened;
}

// The 40 and 35 are the same numbers as in the %40.35Lf format of BM_SnprintfLf; change both
// together, or the two times no longer compare like work.
void BM_NumberToText(benchmark::State& state) {
    for (auto _ : state)
        for (const orvanta::Extended& value : Widened())
            benchmark::DoNotOptimize(NumberToText(value, 40, 35));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void BM_SnprintfLf(benchmark::State& state) {
    // Holds the longest text here: 775701882.716... takes 9 digits, the point and 35 decimals, 45
    // characters plus the terminator. 12.56 needs 38 and is padded with two spaces to 40.
    char buffer[128];
    for (auto _ : state)
        for (double value : kValues) {
            std::snprintf(buffer, sizeof buffer, "%40.35Lf", static_cast<long double>(value));
            benchmark::DoNotOptimize(buffer);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

// One call of ComputeAnswer, its members in the order of the call's arguments. kPresses fills them
// by position, so swapping two of the bools would still compile and silently change what is
// pressed.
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
            // A fresh copy for every press keeps the const row out of the call's reach, so each
            // pass starts with the same figure.
            std::uint8_t figure = p.figure;
            benchmark::DoNotOptimize(ComputeAnswer(p.texts, p.r1, p.n, p.pr, p.pl, p.ob, figure));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kPresses.size()));
}

// Times a press that ends in an exception, throw and catch included. Sides 1, 1 and 5 cannot close
// a triangle, since 1 + 1 is less than 5; texts that gave an answer would turn this into an
// ordinary press.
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

// Single operations: extended arithmetic in software, and the x87's own where there is one.
const orvanta::Extended kOperands[] = {
    orvanta::Extended::FromBits(0x3FFF, 0xC90FDAA22168C235),  // π
    orvanta::Extended::FromBits(0x4000, 0xADF85458A2BB4A9B),  // e
    orvanta::Extended::FromBits(0x3FFE, 0xB504F333F9DE6484),  // √2/2
    orvanta::Extended::FromBits(0x4017, 0x9502F90000000000),  // 9765625
};

// Applies one operation per iteration to neighbouring operands, wrapping at the end: first with
// second, then on to fourth with first. The operation must accept two operands and the flags, even
// if it ignores one.
template <typename Operation>
void RunOperation(benchmark::State& state, Operation operation) {
    orvanta::ExtendedFlags flags;
    std::size_t i = 0;
    for (auto _ : state) {
        const orvanta::Extended& a = kOperands[i % 4];
        const orvanta::Extended& b = kOperands[(i + 1) % 4];
        benchmark::DoNotOptimize(operation(a, b, flags));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SoftAdd(benchmark::State& state) { RunOperation(state, orvanta::Add); }
void BM_SoftMultiply(benchmark::State& state) { RunOperation(state, orvanta::Multiply); }
void BM_SoftDivide(benchmark::State& state) { RunOperation(state, orvanta::Divide); }
void BM_SoftSquareRoot(benchmark::State& state) {
    RunOperation(state, [](orvanta::Extended a, orvanta::Extended, orvanta::ExtendedFlags& f) {
        return orvanta::SquareRoot(a, f);
    });
}
// Ignores the second operand, as the square root does. The first three operands have significands
// longer than the 53 bits of a double and need rounding; the fourth fits exactly.
void BM_SoftStore(benchmark::State& state) {
    RunOperation(state, [](orvanta::Extended a, orvanta::Extended, orvanta::ExtendedFlags& f) {
        return orvanta::ToDoubleBits(a, f);
    });
}

#if defined(__x86_64__) || defined(__i386__)
// The same on the x87: the operands from memory, so each is really computed.
volatile long double gOperands[4] = {3.14159265358979323846L, 2.71828182845904523536L,
                                     0.70710678118654752440L, 9765625.0L};

// Pairs the operands as RunOperation does, without flags. Both are read from volatile memory on
// every iteration, even for the square root, which uses only one, so the compiler cannot compute
// results in advance.
template <typename Operation>
void RunX87(benchmark::State& state, Operation operation) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(gOperands[i % 4], gOperands[(i + 1) % 4]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_X87Add(benchmark::State& state) {
    RunX87(state, [](long double a, long double b) { return a + b; });
}
void BM_X87Multiply(benchmark::State& state) {
    RunX87(state, [](long double a, long double b) { return a * b; });
}
void BM_X87Divide(benchmark::State& state) {
    RunX87(state, [](long double a, long double b) { return a / b; });
}
void BM_X87SquareRoot(benchmark::State& state) {
    RunX87(state, [](long double a, long double) { return __builtin_sqrtl(a); });
}
// Registered inside the #if because the functions exist only on x86 targets.
BENCHMARK(BM_X87Add);
BENCHMARK(BM_X87Multiply);
BENCHMARK(BM_X87Divide);
BENCHMARK(BM_X87SquareRoot);
#endif

}  // namespace

BENCHMARK(BM_TextToNumber);
BENCHMARK(BM_Strtold);
BENCHMARK(BM_NumberToText);
BENCHMARK(BM_SnprintfLf);
BENCHMARK(BM_ComputeAnswer);
BENCHMARK(BM_ComputeAnswerFault);
BENCHMARK(BM_SoftAdd);
BENCHMARK(BM_SoftMultiply);
BENCHMARK(BM_SoftDivide);
BENCHMARK(BM_SoftSquareRoot);
BENCHMARK(BM_SoftStore);
