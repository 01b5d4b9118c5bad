// Each formula (quantity × figure × precision) pressed through ComputeAnswer, this tree's core
// beside the x87 core of ef2e918, in one program. Run with bench/core/compare_formulas.sh.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "formula_entries.h"

namespace {

// Selects which one of the three button flags is true in a call: kPerimeter sets pr, kArea pl and
// kVolume ob.
enum Button { kPerimeter, kArea, kVolume };

// One row per formula. The registered benchmarks keep pointers to the rows, so the table must live
// as long as the program.
struct Formula {
    const char* name;
    Button button;
    std::uint8_t figure;
    std::array<std::string, 4> texts;  // only the fields the formula reads are filled
};

// Lengths with fractions, as typed, so that no step is exact by luck.
const Formula kFormulas[] = {
    {"perimeter/circle", kPerimeter, 1, {"2.75", "", "", ""}},
    {"perimeter/square", kPerimeter, 2, {"", "3.7", "", ""}},
    {"perimeter/rectangle", kPerimeter, 3, {"", "3.7", "5.15", ""}},
    {"perimeter/triangle", kPerimeter, 4, {"3.1", "4.2", "5.3", ""}},
    {"perimeter/parallelogram", kPerimeter, 5, {"", "3.7", "5.15", ""}},
    {"perimeter/trapezoid", kPerimeter, 6, {"3.1", "7.3", "2.9", ""}},
    {"perimeter/rhombus", kPerimeter, 10, {"", "3.7", "", ""}},
    {"area/circle", kArea, 1, {"2.75", "", "", ""}},
    {"area/square", kArea, 2, {"", "3.7", "", ""}},
    {"area/rectangle", kArea, 3, {"", "3.7", "5.15", ""}},
    {"area/triangle", kArea, 4, {"3.1", "4.2", "5.3", ""}},
    {"area/parallelogram", kArea, 5, {"", "3.7", "5.15", ""}},
    {"area/trapezoid", kArea, 6, {"3.1", "7.3", "2.9", ""}},
    {"area/ball", kArea, 9, {"2.75", "", "", ""}},
    {"area/rhombus", kArea, 10, {"", "3.7", "5.15", ""}},
    {"volume/cube", kVolume, 2, {"", "3.7", "", ""}},
    {"volume/box", kVolume, 3, {"3.1", "4.2", "5.3", ""}},
    {"volume/pyramid", kVolume, 4, {"3.1", "4.2", "5.3", "6.4"}},
    {"volume/cylinder", kVolume, 7, {"2.75", "6.4", "", ""}},
    {"volume/truncated_pyramid", kVolume, 8, {"9.6", "2.3", "4.1", ""}},
    {"volume/ball", kVolume, 9, {"2.75", "", "", ""}},
    {"volume/octahedron", kVolume, 10, {"", "3.7", "", ""}},
};

// The core comes in as a pointer, so both are timed by the same loop. The first flag stays false
// and approximate goes in as nChecked.
void Press(benchmark::State& state, FormulaEntry* core, const Formula* formula, bool approximate) {
    for (auto _ : state) {
        std::uint8_t figure = formula->figure;
        benchmark::DoNotOptimize(core(formula->texts, false, approximate,
                                      formula->button == kPerimeter, formula->button == kArea,
                                      formula->button == kVolume, figure));
    }
}

// The cores must agree before their times mean anything.
bool CoresAgree() {
    // Compares the answer texts of 22 formulas in both precisions, 44 pairs, and stops at the
    // first difference.
    for (const Formula& f : kFormulas)
        for (bool approximate : {true, false}) {
            // Each core takes its figure by reference, so each gets its own copy and cannot change
            // the other's input.
            std::uint8_t figure1 = f.figure, figure2 = f.figure;
            const bool pr = f.button == kPerimeter, pl = f.button == kArea,
                       ob = f.button == kVolume;
            if (SoftwareComputeAnswer(f.texts, false, approximate, pr, pl, ob, figure1) !=
                X87ReferenceComputeAnswer(f.texts, false, approximate, pr, pl, ob, figure2))
                return false;
        }
    return true;
}

// Runs before main for its side effect of registering 88 benchmarks. It must stay below kFormulas:
// objects in one source file are initialised in order of definition, and the loop reads that
// table's strings.
const bool kRegistered = [] {
    for (const Formula& f : kFormulas)
        for (bool approximate : {true, false}) {
            // For the first row this gives x87/perimeter/circle/approx, followed directly by its
            // soft counterpart.
            const std::string suffix = std::string(f.name) + (approximate ? "/approx" : "/exact");
            benchmark::RegisterBenchmark(("x87/" + suffix).c_str(), Press,
                                         &X87ReferenceComputeAnswer, &f, approximate);
            benchmark::RegisterBenchmark(("soft/" + suffix).c_str(), Press, &SoftwareComputeAnswer,
                                         &f, approximate);
        }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    // Checked before the arguments are parsed, so a disagreement ends any run with code 1 and no
    // times printed.
    if (!CoresAgree()) {
        std::fprintf(stderr, "formula_bench: the two cores give different answers\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv; whatever is left is unknown,
    // and a mistyped flag stops the run here.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
