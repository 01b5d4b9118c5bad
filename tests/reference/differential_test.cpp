// The program against the MPFR reference on generated inputs with fixed seeds: answer texts and
// error kinds of ComputeAnswer for every pair of quantity and figure, and the conversions on
// their own. A mismatch prints the inputs, the reference's outcome and the program's.
//
// Without arguments this is a GoogleTest program with a bounded number of cases
// (--case-scale=F multiplies them). With --cases=N [--seed=S] it is a long run instead: N cases
// of every kind, reporting cases per second and every mismatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "differential_checks.h"

namespace {

using differential::InputGenerator;
using mpfr_reference::Fault;

double gCaseScale = 1.0;

int Cases(int bounded) { return std::max(1, static_cast<int>(bounded * gCaseScale)); }

// Runs `cases` generated checks; reports the first few mismatches in full, then their number.
void RunChecks(int cases, const std::function<std::optional<std::string>()>& check) {
    int mismatches = 0;
    for (int i = 0; i < cases; ++i) {
        if (const auto mismatch = check()) {
            if (++mismatches <= 5) ADD_FAILURE() << "case " << i << "\n" << *mismatch;
        }
    }
    EXPECT_EQ(mismatches, 0) << "mismatches in " << cases << " cases";
}

// The reference alone, on answers that the algorithms fix: it must get them right before its
// agreement with the program means anything.
TEST(MpfrReference, GivesTheAnswersTheAlgorithmsFix) {
    using mpfr_reference::ComputeAnswer;
    const auto answer = [](std::array<std::string, 4> texts, int figure, bool n, int quantity) {
        const auto outcome = ComputeAnswer(texts, figure == 1, n, quantity == 0, quantity == 1,
                                           quantity == 2, static_cast<std::uint8_t>(figure));
        return outcome.fault == Fault::kNone ? outcome.answer
                                             : mpfr_reference::FaultName(outcome.fault);
    };
    const std::string s22(22, ' '), s28(28, ' '), s15(15, ' '), s20(20, ' ');
    // (a + b) + 2h: a + (b + 2h) would end in …567
    EXPECT_EQ(answer({"8130922", "8.423415056209846", "326.907", ""}, 6, true, 0),
              s22 + "8131584.2374150557");
    // s stored as a double is exactly 0.3 here, so the area is 0; kept in extended it would be
    // 3e-10
    EXPECT_EQ(answer({"0.1", "0.2", "0.3", ""}, 4, true, 1), s28 + "0.0000000000");
    EXPECT_EQ(answer({"123456789", "", "", ""}, 1, true, 0), s20 + "775308634.9200000760");
    EXPECT_EQ(answer({"123456789", "", "", ""}, 1, false, 0),
              "775701882.71637034400000000000000000000000000");
    EXPECT_EQ(answer({"", "1e13", "", ""}, 2, true, 2), s15 + "9.99999999999999940E+0038");
    EXPECT_EQ(answer({"", "4e35", "", ""}, 2, true, 0), s15 + "1.59999999999999995E+0036");
    EXPECT_EQ(answer({"", "2", "", ""}, 10, false, 2), "   3.77123616632825343000000000000000000");
    EXPECT_EQ(answer({"1", "1", "5", ""}, 4, true, 1), "EInvalidOp");
    EXPECT_EQ(answer({"", "1e200", "", ""}, 2, true, 2), "EOverflow");
    EXPECT_EQ(answer({"1", "", "1e400", ""}, 1, true, 0), "EOverflow");
    EXPECT_EQ(answer({"1", "", "", ""}, 9, true, 2), s28 + "4.1866666667");

    EXPECT_EQ(mpfr_reference::TextToNumber("12e4931").fault, Fault::kOverflow);
    const auto tiny = mpfr_reference::TextToNumber("1" + std::string(200, '0') + "e-5120");
    EXPECT_EQ(tiny.fault, Fault::kNone);
    EXPECT_EQ(tiny.value, (mpfr_reference::ExtendedBits{0, 0}));  // +0, not 1e-4920
    // one step inside the rule the scaling gives 1e-4919, a normal extended
    EXPECT_EQ(
        mpfr_reference::TextToNumber("1" + std::string(200, '0') + "e-5119").value.signExponent,
        42);
    // the octahedron's 19-digit decimal rounds to …30AF, one unit below the extended nearest √2/3
    EXPECT_EQ(mpfr_reference::TextToNumber("0.4714045207910316829").value,
              (mpfr_reference::ExtendedBits{0x3FFD, 0xF15BEEEFF7D330AFULL}));
    // 1.5 × 10^3 and the nearest extended to 10^-4951, a subnormal
    EXPECT_EQ(mpfr_reference::ScaleByPowerOfTen({0x3FFF, 0xC000000000000000ULL}, 3).value,
              (mpfr_reference::ExtendedBits{0x4009, 0xBB80000000000000ULL}));
    EXPECT_EQ(mpfr_reference::TextToNumber("1e-4951").value.signExponent, 0);
}

class EveryFormula : public testing::TestWithParam<differential::FormulaPair> {};

TEST_P(EveryFormula, AnswersLikeTheReference) {
    const auto& pair = GetParam();
    InputGenerator generate(0x5EED0000u + pair.figure * 7u + static_cast<unsigned>(pair.quantity));
    RunChecks(Cases(12000), [&] { return differential::CheckPress(generate.PairPress(pair)); });
}

TEST_P(EveryFormula, RoundsLikeTheReference) {
    const auto& pair = GetParam();
    InputGenerator generate(0x40C0000u + pair.figure * 7u + static_cast<unsigned>(pair.quantity));
    RunChecks(Cases(80000), [&] { return differential::CheckPress(generate.RoundingPress(pair)); });
}

INSTANTIATE_TEST_SUITE_P(ComputeAnswer, EveryFormula,
                         testing::ValuesIn(differential::kFormulaPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeAnswerAgainstReference, AnyFigureAnyQuantitiesJunkAnywhere) {
    InputGenerator generate(0xA11F16);
    RunChecks(Cases(40000), [&] { return differential::CheckPress(generate.AnyPress()); });
}

TEST(TextToNumberAgainstReference, GeneratedTextsGiveTheSameBitsOrOverflow) {
    InputGenerator generate(0x7E47);
    RunChecks(Cases(60000), [&] {
        return differential::CheckTextToNumber(generate.OneIn(4) ? generate.AnyText()
                                                                 : generate.NumberText());
    });
}

TEST(ScaleByPowerOfTenAgainstReference, GeneratedValuesAndExponents) {
    InputGenerator generate(0x5CA1E);
    RunChecks(Cases(60000), [&] {
        const int k = generate.ScaleExponent();
        return differential::CheckScaleByPowerOfTen(generate.ValueToScale(k), k);
    });
}

TEST(NumberToTextAgainstReference, GeneratedExtendedValues) {
    InputGenerator generate(0x7E27);
    RunChecks(Cases(60000), [&] {
        return differential::CheckNumberToText(generate.ExtendedValue(),
                                               generate.OneIn(2) ? 10 : 35);
    });
}

// The long run: every kind of case in fixed shares, until `cases` are done.
int LongRun(long long cases, std::uint64_t seed) {
    InputGenerator generate(seed);
    long long mismatches = 0;
    long long perKind[6] = {};
    const auto start = std::chrono::steady_clock::now();
    auto lastReport = start;
    for (long long i = 0; i < cases; ++i) {
        const unsigned kind = generate.Pick(20);
        const auto& pair = differential::kFormulaPairs[generate.Pick(22)];
        std::optional<std::string> mismatch;
        if (kind < 6) {
            ++perKind[0];
            mismatch = differential::CheckPress(generate.PairPress(pair));
        } else if (kind < 9) {
            ++perKind[1];
            mismatch = differential::CheckPress(generate.RoundingPress(pair));
        } else if (kind < 11) {
            ++perKind[2];
            mismatch = differential::CheckPress(generate.AnyPress());
        } else if (kind < 15) {
            ++perKind[3];
            mismatch = differential::CheckTextToNumber(generate.OneIn(4) ? generate.AnyText()
                                                                         : generate.NumberText());
        } else if (kind < 17) {
            ++perKind[4];
            const int k = generate.ScaleExponent();
            mismatch = differential::CheckScaleByPowerOfTen(generate.ValueToScale(k), k);
        } else {
            ++perKind[5];
            mismatch = differential::CheckNumberToText(generate.ExtendedValue(),
                                                       generate.OneIn(2) ? 10 : 35);
        }
        if (mismatch && ++mismatches <= 20)
            std::printf("mismatch in case %lld\n%s\n", i, mismatch->c_str());
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport > std::chrono::minutes(5)) {
            lastReport = now;
            std::printf("... %lld cases, %lld mismatches, %.0f s\n", i + 1, mismatches,
                        std::chrono::duration<double>(now - start).count());
            std::fflush(stdout);
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "seed %llu: %lld cases (%lld presses by pair, %lld rounding presses, %lld any presses, "
        "%lld TextToNumber, %lld ScaleByPowerOfTen, %lld NumberToText) in %.1f s, %.0f cases/s, "
        "%lld mismatches\n",
        static_cast<unsigned long long>(seed), cases, perKind[0], perKind[1], perKind[2],
        perKind[3], perKind[4], perKind[5], seconds, cases / seconds, mismatches);
    return mismatches == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    long long cases = 0;
    std::uint64_t seed = 1;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--cases=", 8) == 0)
            cases = std::atoll(argv[i] + 8);
        else if (std::strncmp(argv[i], "--seed=", 7) == 0)
            seed = std::strtoull(argv[i] + 7, nullptr, 0);
        else if (std::strncmp(argv[i], "--case-scale=", 13) == 0)
            gCaseScale = std::atof(argv[i] + 13);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (cases > 0) return LongRun(cases, seed);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
