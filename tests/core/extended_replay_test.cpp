// Extended arithmetic gives the x87's bits and flags on this processor too: a fixed set of
// generated cases per operation, their outcomes folded into a digest that the x87 test has
// checked against the real unit.
#include <gtest/gtest.h>

#include "extended_cases.h"
#include "extended_replay_digests.h"

namespace {

using extended_cases::Operation;

class ExtendedReplay : public testing::TestWithParam<Operation> {};

TEST_P(ExtendedReplay, ReproducesTheX87Digest) {
    const Operation operation = GetParam();
    extended_cases::CaseGenerator generate(extended_replay::kSeed);
    std::uint64_t digest = extended_cases::kDigestStart;
    for (int i = 0; i < extended_replay::kCases; ++i)
        digest =
            extended_cases::Fold(digest, extended_cases::Soft(operation, generate.Next(operation)));
    EXPECT_EQ(digest, extended_replay::Digest(operation))
        << std::hex << "0x" << digest << " for " << Name(operation);
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, ExtendedReplay,
                         testing::ValuesIn(extended_cases::kOperations),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
