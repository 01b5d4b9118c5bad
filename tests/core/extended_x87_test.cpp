// Extended arithmetic against the real x87 unit, operation by operation: the same bits and the
// same exception flags on generated operands that stress each one (extended_cases.h).
//
// Without arguments this is a GoogleTest program with a bounded number of cases per operation.
// With --cases=N [--seed=S] it is a long run instead: N cases of every operation, reporting cases
// per second and every mismatch.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "extended_cases.h"
#include "extended_replay_digests.h"
#include "x87_oracle.h"

namespace {

using extended_cases::CaseGenerator;
using extended_cases::Operation;

class ExtendedAgainstX87 : public testing::TestWithParam<Operation> {};

TEST_P(ExtendedAgainstX87, SameBitsAndFlags) {
    const Operation operation = GetParam();
    CaseGenerator generate(0x5EED0000 + static_cast<std::uint64_t>(operation));
    int mismatches = 0;
    constexpr int kCases = 300'000;
    for (int i = 0; i < kCases; ++i) {
        const extended_cases::Case c = generate.Next(operation);
        const auto expected = x87_oracle::Run(operation, c);
        const auto actual = extended_cases::Soft(operation, c);
        if (actual != expected && ++mismatches <= 5)
            ADD_FAILURE() << Describe(operation, c) << "\n  x87:  " << Describe(expected)
                          << "\n  soft: " << Describe(actual);
    }
    EXPECT_EQ(mismatches, 0) << "in " << kCases << " cases";
}

// The digests that every processor must reproduce (extended_replay_test) are the x87's own.
TEST_P(ExtendedAgainstX87, ReplayDigestIsTheX87s) {
    const Operation operation = GetParam();
    CaseGenerator generate(extended_replay::kSeed);
    std::uint64_t digest = extended_cases::kDigestStart;
    for (int i = 0; i < extended_replay::kCases; ++i)
        digest = extended_cases::Fold(digest, x87_oracle::Run(operation, generate.Next(operation)));
    EXPECT_EQ(digest, extended_replay::Digest(operation))
        << std::hex << "0x" << digest << " for " << Name(operation);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, ExtendedAgainstX87,
                         testing::ValuesIn(extended_cases::kOperations),
                         [](const auto& info) { return std::string(Name(info.param)); });

int LongRun(long long cases, std::uint64_t seed) {
    long long total = 0;
    for (const Operation operation : extended_cases::kOperations) {
        CaseGenerator generate(seed * 64 + static_cast<std::uint64_t>(operation));
        long long mismatches = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long long i = 0; i < cases; ++i) {
            const extended_cases::Case c = generate.Next(operation);
            const auto expected = x87_oracle::Run(operation, c);
            const auto actual = extended_cases::Soft(operation, c);
            if (actual != expected && ++mismatches <= 10)
                std::printf("mismatch: %s\n  x87:  %s\n  soft: %s\n",
                            Describe(operation, c).c_str(), Describe(expected).c_str(),
                            Describe(actual).c_str());
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-15s %lld cases, %lld mismatches, %.1f s, %.0f cases/s\n", Name(operation),
                    cases, mismatches, seconds, cases / seconds);
        std::fflush(stdout);
        total += mismatches;
    }
    std::printf("seed %llu: %lld mismatches in all\n", static_cast<unsigned long long>(seed),
                total);
    return total == 0 ? 0 : 1;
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
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (cases > 0) return LongRun(cases, seed);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
